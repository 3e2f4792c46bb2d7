/*
 * Serves a fixed table of notices in two ways. A request for system messages gets the notices of
 * the type it asks for, with plain ones carrying their text and the others a link. The link leads
 * back to this module, where the web handler finds the same notice by its page name and wraps its
 * content in HTML. The table is constant, so neither path changes any state.
 */
#include "server/lobby/system_messages.h"

#include <fmt/format.h>

#include "server/core/server.h"

namespace vemora::server {
namespace {

using enum net::SystemMessageType;

// Used for the route, for the links in list and for the match in page. These three have to agree,
// or the links end in a not-found reply.
constexpr const char* pagesPath = "/pages/";

// One entry of the table. An empty `page` decides everything: the content is then sent as it
// stands, otherwise it is markup for the body of a web page. The views own nothing, which works
// because they point at string literals; text built at run time would have to be kept alive
// elsewhere.
struct Notice {
    net::SystemMessageType type;
    std::string_view title;
    std::string_view content;  ///< Plain text, or the body of the page.
    std::string_view page;     ///< The page's name, for a notice that is shown as one.
};

// Notices of one type are listed in the order they have here. A page name has to be unique, since
// the first match is the one served. The rules repeat facts of the games by hand, such as the
// thirteen cards of Tiến lên, so a change to a game has to be carried over here.
constexpr Notice notices[] = {
    {PROMOTION_MESSAGE, "Lì xì đầu xuân",
     "Đăng nhập mỗi ngày để nhận lì xì! Điểm danh càng đều, quà càng lớn. Vào mục Xu miễn phí để nhận ngay hôm nay."},
    {PROMOTION_MESSAGE, "Đua top cao thủ",
     "<p>Mỗi ván bài đều cho bạn điểm kinh nghiệm, ván thắng được gấp ba.</p>"
     "<ul><li><b>Cấp 10:</b> danh hiệu Nghiệp Dư</li><li><b>Cấp 20:</b> danh hiệu Cao Thủ</li>"
     "<li><b>Cấp 30:</b> danh hiệu Vua Bài</li><li><b>Cấp 40:</b> danh hiệu Thần Bài</li></ul>"
     "<p>Hãy ghi tên mình lên bảng xếp hạng!</p>",
     "race"},

    {ADMIN_MESSAGE, "Xin chào",
     "Chào mừng bạn đến với Vemora!\n\nTiến lên, Sâm, Phỏm, Mậu binh, Liêng, Ba cây, Bầu cua, Xóc đĩa và Slot đều đã "
     "mở bàn. Chọn một trò, chọn mức cược và vào chơi ngay.\n\nChúc bạn năm mới may mắn!"},
    {ADMIN_MESSAGE, "Lưu ý",
     "<p>Bạn đang chơi trên <b>máy chủ cục bộ</b> của Vemora.</p>"
     "<ul><li>Xu và Ruvo ở đây chỉ là tiền chơi, không có giá trị thật.</li>"
     "<li>Thẻ nạp thử: mã <b>DEMO50000</b>, số seri tuỳ ý.</li>"
     "<li>Ghế trống được dành cho đối thủ máy.</li><li>Không chia sẻ mật khẩu với bất kỳ ai.</li></ul>",
     "welcome"},

    {RULES_MESSAGE, "Tiến lên miền Nam",
     "Mỗi người nhận 13 lá, ai đánh hết bài trước thì thắng.\n\n"
     "Thứ tự từ thấp đến cao: 3, 4, 5, 6, 7, 8, 9, 10, J, Q, K, A, 2. Cùng số thì so chất: bích, tép, rô, cơ.\n\n"
     "Có thể đánh một lá, đôi, sám cô, sảnh từ ba lá, đôi thông hoặc tứ quý. Người sau phải chặn bằng bộ cùng loại và "
     "cao hơn, hoặc bỏ lượt đến hết vòng.\n\n"
     "Ba đôi thông, tứ quý và bốn đôi thông chặt được 2. Bài đặc biệt như sảnh rồng hay tứ quý 2 được tới trắng.\n\n"
     "Ở bàn đếm lá, người thua trả tiền theo số lá còn trên tay."},
    {RULES_MESSAGE, "Sâm",
     "Mỗi người nhận 10 lá, ai đánh hết bài trước thì thắng. Sâm không so chất, và tứ quý chặt được 2.\n\n"
     "Trước khi đánh, bạn có thể báo Sâm: đánh hết bài mà không ai chặn được thì thắng lớn, bị chặn thì phải đền "
     "làng."},
    {RULES_MESSAGE, "Phỏm",
     "Phỏm là ba lá trở lên cùng số, hoặc cùng chất liền nhau. Đến lượt, bạn ăn lá người trước vừa đánh hoặc bốc một "
     "lá, "
     "rồi đánh đi một lá.\n\nSau bốn vòng, mọi người hạ phỏm và gửi bài; ai ít điểm nhất thì thắng. Không còn lá lẻ là "
     "ù, không có phỏm nào là móm."},
    {RULES_MESSAGE, "Mậu binh",
     "Xếp 13 lá thành ba chi: 5 lá, 5 lá và 3 lá. Chi trước không được yếu hơn chi sau, nếu không là binh lủng.\n\n"
     "Các nhà so từng chi theo thứ tự: mậu thầu, đôi, thú, sám, sảnh, thùng, cù lũ, tứ quý, thùng phá sảnh."},
    {RULES_MESSAGE, "Liêng",
     "Mỗi người đặt cược sàn và nhận 3 lá, rồi lần lượt tố, theo hoặc úp.\n\n"
     "Bài từ cao xuống thấp: sáp (ba lá cùng số), liêng (ba lá liền nhau), ảnh (ba lá J, Q, K), rồi tính điểm."},
    {RULES_MESSAGE, "Ba cây",
     "Mỗi người nhận 3 lá từ A đến 9. Điểm là hàng đơn vị của tổng ba lá, tròn chục được 10 điểm.\n\n"
     "Từng nhà so điểm với nhà chương; bằng điểm thì so chất. Ai được 10 điểm có thể cướp chương."},
    {RULES_MESSAGE, "Ba cây gà",
     "Tính điểm như Ba cây nhưng không có nhà chương: ai cao nhất thì thắng.\n\n"
     "Mỗi ván cả làng góp thêm vào gà, chờ người có bài đẹp ăn trọn."},
    {RULES_MESSAGE, "Bầu cua",
     "Đặt cược vào sáu cửa hươu, bầu, gà, cá, cua, tôm trước khi mở bát.\n\n"
     "Mỗi viên xúc xắc ra đúng cửa trả cho bạn một lần tiền cược. Cửa may mắn được nhân thưởng."},
    {RULES_MESSAGE, "Xóc đĩa",
     "Bốn quân vị hai mặt được xóc trong bát. Đặt chẵn hoặc lẻ để ăn một lần tiền cược, hoặc đoán đúng số quân "
     "mỗi màu để ăn lớn hơn."},
    {RULES_MESSAGE, "Slot",
     "Chọn tối đa 20 dòng rồi quay. Các biểu tượng giống nhau trên một dòng đã chọn được trả theo bảng thưởng.\n\n"
     "Mỗi lượt quay góp một phần vào hũ, chờ người may mắn nổ hũ."},

    {HEADLINE_MESSAGE, "Chào xuân", "Chào mừng bạn đến với Vemora. Chúc bạn năm mới phát tài, ván nào cũng thắng!"},
    {HEADLINE_MESSAGE, "Điểm danh", "Điểm danh mỗi ngày để nhận Xu miễn phí."},
    {HEADLINE_MESSAGE, "Nổ hũ", "Hũ Slot đang lớn dần. Ai sẽ là người nổ hũ hôm nay?"},
};

WebReply page(const WebCall& call) {
    for (const Notice& notice : notices) {
        // The test for an empty name comes first because the bare prefix "/pages/" would otherwise
        // match the first plain notice. With it, "/pages/race" finds the notice named "race", and
        // the comparison is exact, so a longer path finds none.
        if (notice.page.empty() || call.path != pagesPath + std::string(notice.page)) continue;
        // The format string doubles the braces of the style sheet so that they come out as single
        // ones; {0} is the title, used twice, and {1} the content. Both go in unescaped: the
        // content needs its tags to work, and a title with < or & would have to be written as
        // HTML.
        return WebReply::html(fmt::format(
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title><style>"
            "body {{ margin: 0; padding: 24px; background: #3d0a1e; color: #fff4dc; font: 28px/1.4 sans-serif; }}"
            "h1 {{ margin: 0; color: #ffd166; font-size: 40px; }} b {{ color: #ffd166; }}"
            "</style></head><body><h1>{0}</h1>{1}</body></html>",
            notice.title, notice.content));
    }
    // Reached for an unknown name and for the bare prefix alike.
    return WebReply::notFound();
}

}  // namespace

SystemMessages::SystemMessages(Server& server) : Module(server) {
    on(RequestCode::GET_SYSTEM_MESSAGE, &SystemMessages::list);
    // One route covers the pages, and the handler tells them apart by the full path. A new page
    // therefore needs just an entry in the table.
    route(pagesPath, page);
}

Answer SystemMessages::list(const Request& request) const {
    Value messages = Value::array();
    for (const Notice& notice : notices) {
        // A type that no notice has leaves the array empty, and the request still succeeds.
        if (Code(notice.type).value != request.number("type")) continue;
        const bool isPage = !notice.page.empty();
        // The prefix brings its own leading slash, so webAddress should end without one. The
        // address is put together for plain notices too, but used just for pages.
        const std::string address = fmt::format("{}{}{}", server_.options.webAddress, pagesPath, notice.page);
        // Rules are sent with a null date, while the other types share one fixed text. The display
        // type must follow the same test as the content, as it tells whether contentData is an
        // address or the text itself.
        messages.push(Value::object({
            {"title", notice.title},
            {"createdDate", notice.type == RULES_MESSAGE ? Value() : "20/12/2026"},
            {"contentData", isPage ? address : notice.content},
            {"contentDisplayType", isPage ? net::ContenDisplayType::LINK : net::ContenDisplayType::TEXT},
        }));
    }
    // Sent as JSON text in a string, not as a nested array.
    return Value::object({{"messages", messages.dump()}});
}

}  // namespace vemora::server
