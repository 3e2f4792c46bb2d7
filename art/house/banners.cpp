/*
 * Draws the worded banners from two tables, one for the small banners of a seat and one for the
 * large ones of the table, plus a few single frames with their own layout. A row's mood settles
 * both the ribbon's colour and the metal of the letters, so the tables hold no colours. The
 * lettering of both kinds and of the single frames goes through headline(), which fits a word to
 * the width it is given. The painters measure their canvas instead of taking a size, so a row can
 * change its frame without touching the drawing.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

// The order is also that of the colours in cloth(), which uses the value as an index: a new mood
// needs its colour at the same position there.
enum class Mood { Win, Loss, Penalty, Move };

// The name serves solely to build the frame's name; drawing reads the text and the mood.
struct Banner {
    const char* name;
    const char* text;
    Mood mood;
};

constexpr Banner seatBanners[]{
    {"0", "NHẤT", Mood::Win},
    {"1", "NHÌ", Mood::Move},
    {"2", "BA", Mood::Move},
    {"3", "BÉT", Mood::Loss},
    {"-1", "VỀ BÉT", Mood::Loss},
    {"thang", "THẮNG", Mood::Win},
    {"thua", "THUA", Mood::Loss},
    {"thangtrang", "THẮNG TRẮNG", Mood::Win},
    {"treo", "TREO", Mood::Penalty},
    {"thoi2", "THỐI 2", Mood::Penalty},
    {"dut3bich", "ĐÚT 3 BÍCH", Mood::Win},
    {"thoi3bich", "THỐI 3 BÍCH", Mood::Penalty},
    {"cuulang", "CỨU LÀNG", Mood::Win},
    {"baosam", "BÁO SÂM", Mood::Move},
    {"bao1", "BÁO 1", Mood::Move},
    {"thangsam", "THẮNG SÂM", Mood::Win},
    {"phatsam", "PHẠT SÂM", Mood::Penalty},
    {"phatbao", "PHẠT BÁO", Mood::Penalty},
    {"u", "Ù", Mood::Win},
    {"utron", "Ù TRÒN", Mood::Win},
    {"ukhan", "Ù KHAN", Mood::Win},
    {"uK", "Ù K", Mood::Win},
    {"chot", "CHỐT", Mood::Move},
    {"chay", "CHÁY", Mood::Penalty},
    {"den", "ĐỀN", Mood::Penalty},
    {"denlang", "ĐỀN LÀNG", Mood::Penalty},
    {"anga", "ĂN GÀ", Mood::Win},
    {"xalang", "XẢ LÁNG", Mood::Penalty},
    {"to", "TỐ", Mood::Win},
    {"theo", "THEO", Mood::Move},
    {"upbai", "ÚP BÀI", Mood::Loss},
    {"sap", "SÁP", Mood::Win},
    {"lieng", "LIÊNG", Mood::Win},
    {"anh", "ẢNH", Mood::Win},
    {"saplang", "SẬP LÀNG", Mood::Win},
    {"sapham", "SẬP HẦM", Mood::Penalty},
    {"mb_white", "MẬU BINH", Mood::Win},
    {"mb_done", "XẾP XONG", Mood::Move},
    {"mb_0", "BINH LỦNG", Mood::Penalty},
    {"mb_1", "MẬU THẦU", Mood::Loss},
    {"mb_2", "DÁCH", Mood::Move},
    {"mb_3", "THÚ", Mood::Move},
    {"mb_4", "SÁM CÔ", Mood::Move},
    {"mb_5", "SẢNH", Mood::Move},
    {"mb_6", "SẢNH HẠ", Mood::Move},
    {"mb_7", "SẢNH THƯỢNG", Mood::Move},
    {"mb_8", "THÙNG", Mood::Move},
    {"mb_9", "CÙ LŨ", Mood::Win},
    {"mb_10", "TỨ QUÝ", Mood::Win},
    {"mb_11", "TỨ QUÝ A", Mood::Win},
    {"mb_12", "THÙNG PHÁ SẢNH", Mood::Win},
    {"mb_13", "THÙNG PHÁ SẢNH HẠ", Mood::Win},
    {"mb_14", "THÙNG PHÁ SẢNH THƯỢNG", Mood::Win},
};

// A row may leave out its numbers from the end. One number changes the width alone, so a row that
// needs another height must write the width as well, as in 344, 114.
struct TableBanner {
    Banner banner;
    int width = 344, height = 144;
};

constexpr TableBanner tableBanners[]{
    {{"thangtrang", "THẮNG TRẮNG", Mood::Win}, 482},
    {{"danhsaplang", "ĐÁNH SẬP LÀNG", Mood::Win}, 482},
    {{"dut3bich", "ĐÚT 3 BÍCH", Mood::Win}},
    {{"thoi3bich", "THỐI 3 BÍCH", Mood::Penalty}},
    {{"thangsam", "THẮNG SÂM", Mood::Win}},
    {{"phatsam", "PHẠT SÂM", Mood::Penalty}},
    {{"u", "Ù", Mood::Win}},
    {{"utron", "Ù TRÒN", Mood::Win}},
    {{"denlang", "ĐỀN LÀNG", Mood::Penalty}},
    {{"anga", "ĂN GÀ", Mood::Win}, 344, 114},
};

Ink cloth(Mood mood) {
    constexpr Ink colours[]{rgb(0xb81428), rgb(0x4c5068), rgb(0x5c2494), rgb(0x1866b8)};
    return colours[int(mood)];
}

/// Long words are first narrowed, and only then made smaller.
void headline(Canvas& c, const Banner& banner, double size, double maxWidth) {
    constexpr double narrowest = 0.72;
    // The limit is wider than the space by as much as the squeeze below can take back. With 160 to
    // fill, letters may be up to about 222 wide at full size; beyond that they are made smaller,
    // and 222 times 0.72 is 160 again.
    const Shape letters = words(banner.text, size, Font::Heavy, maxWidth / narrowest);
    // A word 200 wide in a space of 160 is squeezed to 0.8. The cap of 1 keeps short words from
    // being stretched.
    const double squeeze = std::min(1.0, maxWidth / letters.bounds().width);
    // Penalty and Move share the plain pale face and differ by their cloth alone.
    const Paint face = banner.mood == Mood::Win    ? goldLeaf()
                       : banner.mood == Mood::Loss ? silverLeaf()
                                                   : down({ink::white, ink::paleGold});
    // The outline and the slight drop are shares of the size, so small and large banners keep the
    // same look.
    lettering(c, letters.scaled(squeeze, 1).at(0, size * 0.04), face, cloth(banner.mood).darker(0.75), size / 14);
}

Painting seatBanner(Banner banner) {
    return [=](Canvas& c) {
        // On the 224 wide seat frame the ribbon is 218 wide and the words get 160, which leaves
        // its ends bare.
        ribbon(c, c.width() - 6, 40, cloth(banner.mood));
        headline(c, banner, 33, c.width() - 64);
    };
}

Painting tableBanner(Banner banner) {
    return [=](Canvas& c) {
        const double height = c.height();
        // Flattens a circle as wide as the canvas to the canvas's height: for 344 by 144 the
        // radius of 172 becomes 72 upwards, so the light is not cut off above and below.
        c.placed({.squash = height / c.width()}, [&] {
            halo(c, {}, c.width() / 2, ink::gold);
            rays(c, c.width() / 2, 20, ink::paleGold);
        });
        // The ribbon and letters follow the height: 144 gives letters of 72, while the lower frame
        // of 114 gives 57.
        ribbon(c, c.width() - 8, height * 0.52, cloth(banner.mood));
        headline(c, banner, height * 0.5, c.width() - 76);
        sparkle(c, {-c.width() * 0.34, -height * 0.27}, 16);
        sparkle(c, {c.width() * 0.32, height * 0.25}, 12);
    };
}

}  // namespace

void addBanners(Catalogue& catalogue) {
    Sheet& button = catalogue.sheet(sheets::button);
    Sheet& extra = catalogue.sheet(sheets::extra);
    for (const Banner& banner : seatBanners) button.add(std::string("efx_") + banner.name, 224, 60, seatBanner(banner));
    // Some names occur in both tables; the longer prefix keeps these frames apart from those of
    // the seats.
    for (const auto& [banner, width, height] : tableBanners)
        extra.add(std::string("efx_spec_") + banner.name, width, height, tableBanner(banner));

    // Banners made on the spot leave the name empty, since headline() does not read it.
    button.add("stt_thang", 130, 50, [](Canvas& c) { headline(c, {"", "THẮNG", Mood::Win}, 30, 116); });
    button.add("stt_thua", 130, 50, [](Canvas& c) { headline(c, {"", "THUA", Mood::Loss}, 30, 116); });
    extra.add("level_up", 188, 74, [](Canvas& c) {
        lettering(c, symbol(U'\uf102', 26).at(0, -21), shaded(rgb(0x6fe04a)));
        c.placed({0, 14}, [&] { headline(c, {"", "LÊN CẤP", Mood::Win}, 38, 172); });
    });
    catalogue.sheet(sheets::layout).add("efx", 400, 400, [](Canvas& c) {
        // A radius of 196 stays 4 short of the edge of the 400 wide frame.
        halo(c, {}, 196, ink::gold);
        rays(c, 196, 14, rgb(0xffe070));
        c.blur(2, 2);
        halo(c, {}, 90, ink::paleGold);
    });
}

}  // namespace vemora::art
