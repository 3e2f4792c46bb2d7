/*
 * Checks that each painted sheet holds exactly the named frames in a fixed numbering, and that
 * each frame is filled, distinct and far enough from its neighbours to be filtered. Every row of
 * sheetCases runs through both tests of PaintedSheet, which take the frames' places from the
 * sheet's descriptor and the pixels from its two pictures, at single and double size. Further
 * tests cover the sizes and numbers of the cards and the images outside the sheets.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "art/painted.h"
#include "base/geometry.h"

namespace vemora::painted {
namespace {

struct SheetCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* key;
    // Without a suffix, since the tests add .png and @2x.png to it.
    const char* path;
    // Patterns for expand(), separated by spaces: a brace holds a range or a list, and several
    // braces in one word multiply.
    const char* names;
};

// Adjacent literals join without a gap, so every line but a row's last has to end in a space, or
// two names would become one. The patterns fix the number of frames as well: card_{1..13}_{1..4}
// stands for 52 names, and card_0_{0,3,4} brings the cards sheet to 55. The full cards are split
// into 36 faces and a back on one sheet and 16 faces on the other.
constexpr SheetCase sheetCases[]{
    {"cards", "img_v3/cards/original/cards_sheet", "card_{1..13}_{1..4} card_0_{0,3,4}"},
    {"cards_full", "img_v3/cards/original/cards_full_sheet", "card_{1..9}_{1..4} card_back"},
    {"cards_full_high", "img_v3/cards/original/cards_full_high_sheet", "card_{10..13}_{1..4}"},
    {"button", "img_v3/button_sheet",
     "1 f{1..5} m{1..4} baotri bgBet bg_{on,off} btn btn_{big,chat,chip,close,facebook,fb_small,icon,login,long} "
     "btn_{long_off,long_on,quickLogin,register,topup} chamthan cotsong{1..4} dabao egg_{1..8} gacon_{2..9} "
     "gato_{1..4} gold_{1..5} gold_{1..5}_2 hienthithongbao "
     "icon_{achievement,cashout,chip,dailylogin,dailyquest} icon_{friend,message,minigame,ranking,tx} iconnam "
     "iconnu khuyenmai kickIcon lock muiten new ngaybao ngaybao_1 owner pending stt_{thang,thua} "
     "tag_{online,offline} thanh_soantin thanh_soantin_1 thumb_{1,2} timelineBorder userArrowChat user_invite "
     "{viettel,mobi,vina,vcoin,zing}_{select,normal} char_{0..9} char_{0..9}_2 char_{plus,minus,dot,k,x} "
     "char_{plus,minus,dot,k}_2 chip_{1,5,20,50,100,200,500,1000,2000,5000,10000,20000,50000} "
     "chip_{100000,200000,500000,1000000,5000000,10000000,50000000,100000000} efx_{-1..3} efx_mb_{0..14} "
     "efx_mb_{white,done} efx_{thang,thua,anga,xalang,to,theo,upbai,sap,lieng,anh} "
     "efx_{saplang,sapham,chay,utron,den,u,denlang,ukhan,chot,uK,thangtrang} "
     "efx_{treo,phatsam,thangsam,phatbao,thoi2,baosam,bao1,dut3bich,thoi3bich,cuulang}"},
    {"frame", "img_v3/frame_sheet",
     "avaBorder bgChatSample bgFeedback bgQuit bg_sample_2 btn_table{Vip,normal}_{on,off} cell_selection "
     "chip_top{1..3} clear {green,red}_border headline iap_{1..5} layout_{bxh,chonban,dsnc,sochip,ten,tien} "
     "maubinh_hdann set_bet_textfield textfield_{login,long,short,short2} "
     "thanh_{nhapmathe,tab,tab_1,tien,tien_2} thanhct"},
    {"layout", "img_v3/layout_sheet",
     "_game_{Card,Casino,Dautruong,Slot} game_{BACAY,BACAY_GA,BAUCUA,LIENG,MAUBINH,PHOM,PHOM_SOLO} "
     "game_{SAM,SAM_SOLO,SLOT,TLMNDL,TLMNDL_SOLO,XOCDIA,Xeng_Hoaqua} efx "
     "layout_{chose,chose1,ctich,doithuong,ruvo,manhinh,search,tab,taisan} logo set_bet_bkg"},
    {"extra", "img_v3/extra_sheet",
     "_chip _gold bgPack bgPackSelected bg_confirm bg_noti btn_napngay_{1,2} btn_spin_{normal,tap} chidiem "
     "hotline icon_{send,caothu,vuabai,thanbai} layout_{reward,trong} level_up lucky_spin minipoker_rewardTable "
     "muiten_baodanh pack_{1,2} progressbar_{1..3} small_{dral,TLMN} "
     "small_{BACAY,BACAY_GA,BAUCUA,LIENG,MAUBINH,PHOM,PHOM_SOLO} "
     "small_{SAM,SAM_SOLO,SLOT,TLMNDL,TLMNDL_SOLO,XOCDIA,Xeng_Hoaqua} songay_baodanh spin "
     "star_{dong,bac,vang}_{1,2} star_vang_3 stt_{1..3} thanh_doc thanh_docchat thanhbar_den thanhchat tick_ok "
     "timeline_baodanh_{1,2} timeline_ttcn_{1..3} touch_hand{1,2} {1..3}_{1..6} "
     "efx_spec_{thangtrang,danhsaplang,dut3bich,thoi3bich,thangsam,phatsam,u,utron,denlang,anga}"},
    {"popo", "img_v3/emo/popo",
     "adore after_boom ah amazed angry bad_smelly baffle beat_brick beat_plaster beat_shot beated beauty "
     "big_smile boss burn_joss_stick byebye canny choler cold confident confuse cool cry doubt dribble "
     "embarrassed extreme_sexy_girl feel_good go haha hell_boy hungry look_down matrix misdoubt nosebleed oh ops "
     "pudency rap sad sexy_girl shame smile spiderman still_dreaming sure surrender sweat sweet_kiss tire "
     "too_sad waaaht what"},
    {"black", "img_v3/emo/black",
     "amazing anger bad_egg bad_smile beaten big_smile black_heart cry electric_shock exciting eyes_droped girl "
     "greedy grimace haha happy horror money nothing nothing_to_say red_heart scorn secret_smile shame shocked "
     "super_man the_iron_man unhappy victory what"},
    {"minigame", "img_v3/minigame_sheet",
     "{dice,xucxac,pot}_{1..6} pot_sample vi_{0,1,tai,xiu} spin_{0..5} spin_button_{h,x} "
     "text_{chan,le,minipocker} text_{tai,xiu}_{1,2} _chip _gold _{chip,gold}_poker 1_dia 2_bat 3_time Chan "
     "Layout_xucxac Le bg_bet_selected btn_{hoi,huycuoc,i,x} chip102_{1,2} effect_small "
     "icon_{minipoker,vongquay} khung_{casino,chip_1,chip_2,xocdia} "
     "layout_{card,doimau,in,pocker,text,text_1,text_2,thanhvi,tien,vi} light line_doc sotien_{1,2} taixiu"},
    {"slot_icon", "img_v3/slot/slot_icon",
     "{793..795}_{0..7} {793..795}_{1..7}_blur {793..795}_spin_{0,1} slot_{793..795}_win_{1,2} "
     "add{gold,red}_{1..4}"},
    {"slot_1", "img_v3/1slot",
     "slot_{btnLine,number}_{1..20} slot_btnLine_selected slot_line_{1,2,3,9} "
     "slot_bg{All,Bet,Layout,Line,Room_793,Room_794,Title,Win} slot_bkg_slot slot_bottomBar "
     "slot_btn_{all,back,bochon,chan,choithat,choithat_2,choithu,help,jackpot_history} "
     "slot_btn_{le,setting,spin_chose,spin_nor,user_history} slot_hudBar slot_icon_{hu,ruvo} "
     "slot_layout_tienslot slot_rewardTable slot_spin_auto_{off,on}"},
    {"slot_2", "img_v3/2slot", "slot_{bgContent,bgRoom_795,efx_bigwin,mainBg} slot_line_{8,20} slot_line_{10..14}"},
    {"slot_3", "img_v3/3slot", "slot_casing slot_efx_nohu slot_line_{4..7} slot_line_{15..19}"},
    {"highlight_efx", "img_v3/highlight_efx", "slot_efx_slot_{1..4}"},
    {"lucky_spin", "img_v3/lucky_spin", "spin_{0,1r,2r,3,4,5r,h,x}"},
    {"checkbox", "lib/widget/checkbox/checkbox_sheet", "switch_checkbox{Default,Selected}"},
    {"radio", "lib/widget/radio/radio_button", "switch_checkbox{Default,Selected}"},
    {"vertical_slider", "lib/widget/slider_vertical/vertical_slider",
     "silder_middleFrame slider_{botFrame,fill,handle,topFrame}"},
    {"horizontal_slider", "lib/widget/slider_horizontal/horizontal_slider",
     "silder_middleFrame slider_{fill,handle,leftFrame,rightFrame}"},
    {"stepper", "lib/widget/stepper/stepper_sheet", "stepper_{minusActive,noMinus,noPlus,nonActive,plusActive}"},
    {"toggle", "lib/widget/switch/switch_sheet", "switchBg_{off,on} switch_{handle,handleOver,overlay}"},
};

class PaintedSheet : public testing::TestWithParam<SheetCase> {
protected:
    const std::string path = GetParam().path;
    // Read from path, which is why path is declared first: members are initialised in the order of
    // their declaration.
    const Value described = descriptor(path);
};

// Emoticons travel between players by number, and widgets take their skins by number.
TEST_P(PaintedSheet, HoldsItsFramesNumberedInByteOrder) {
    auto expected = expand(GetParam().names);
    // Strings sort by bytes, not by the numbers in them: card_10_1 comes before card_1_1, as the
    // digit 0 is less than the underscore. A new frame therefore shifts the number of every frame
    // that sorts after it.
    std::ranges::sort(expected);
    std::vector<std::string> numbered(described["sheet"]["frames"].items().size());
    // Frame numbers count from 1. A number outside the range makes at() throw, and when two names
    // share a number one of them is lost, so the comparison below fails.
    for (const auto& [name, index] : described["frameIndex"].members()) numbered.at(number(index) - 1) = name;
    EXPECT_THAT(numbered, testing::ElementsAreArray(expected));
}

/// Frames trimmed to their visible pixels alone, which are drawn no further.
constexpr std::array<std::string_view, 3> cutToTheEdge{"card_back", "switch_handle", "switch_handleOver"};

/// Whether the `ring` rows and columns round a frame's rectangle repeat its edge, which is all that filtering reads
/// beyond it.
bool repeatsItsEdge(const Png& texture, int x, int y, int w, int h, int ring) {
    for (int step = 1; step <= ring; ++step) {
        // Step 1 compares the row above the frame, y - 1, with its first row y, and the row below,
        // y + h, with its last, y + h - 1; the columns work the same way. With a ring of 2, the
        // second step does so for y - 2 and y + h + 1.
        if (texture.cut(x, y - step, w, 1) != texture.cut(x, y, w, 1) ||
            texture.cut(x, y + h - 1 + step, w, 1) != texture.cut(x, y + h - 1, w, 1) ||
            texture.cut(x - step, y, 1, h) != texture.cut(x, y, 1, h) ||
            texture.cut(x + w - 1 + step, y, 1, h) != texture.cut(x + w - 1, y, 1, h)) {
            return false;
        }
    }
    return true;
}

TEST_P(PaintedSheet, FramesAreDrawnDistinctAndKeptApart) {
    const Png texture(path + ".png"), doubled(path + "@2x.png");
    ASSERT_GT(texture.width, 0);
    ASSERT_EQ(texture.width, number(described["sheet"]["sheetContentWidth"]));
    ASSERT_EQ(texture.height, number(described["sheet"]["sheetContentHeight"]));
    ASSERT_EQ(doubled.width, 2 * texture.width);
    ASSERT_EQ(doubled.height, 2 * texture.height);
    EXPECT_LE(std::max(doubled.width, doubled.height), 4096) << "too large for some graphics cards";

    std::map<std::string, std::string> nameByPixels;
    std::vector<std::pair<std::string, Box>> cells;  // Each frame with the ring round it.
    for (const auto& [name, index] : described["frameIndex"].members()) {
        const Value& frame = described["sheet"]["frames"].at(number(index) - 1);
        const int x = number(frame["x"]), y = number(frame["y"]);
        const int w = number(frame["width"]), h = number(frame["height"]);
        // Leaves room for a ring of one pixel on each side and stops the test before the cuts
        // below could reach outside. This covers the doubled picture too: x >= 1 gives 2x - 2 >=
        // 0.
        ASSERT_TRUE(x >= 1 && y >= 1 && x + w + 1 <= texture.width && y + h + 1 <= texture.height) << name;
        EXPECT_NE(texture.cut(x, y, w, h).find_first_not_of('\0'), std::string::npos) << name << " is empty";
        EXPECT_TRUE(repeatsItsEdge(texture, x, y, w, h, 1)) << name;
        EXPECT_TRUE(repeatsItsEdge(doubled, 2 * x, 2 * y, 2 * w, 2 * h, 2)) << name << " at double size";
        const int sourceX = number(frame["sourceX"]), sourceY = number(frame["sourceY"]);
        // A frame without a source size stands for its own size. The limits below then allow it no
        // offset, as sourceX + w <= w rules out any sourceX above 0.
        const int sourceWidth = frame["sourceWidth"].toInteger().value_or(w);
        const int sourceHeight = frame["sourceHeight"].toInteger().value_or(h);
        EXPECT_LE(sourceX + w, sourceWidth) << name;
        EXPECT_LE(sourceY + h, sourceHeight) << name;
        // Where its clear border was cut off, a frame keeps one clear pixel of it, so that it is drawn as it was whole.
        if (std::ranges::count(cutToTheEdge, name) == 0) {
            const auto isClear = [&](int left, int top, int columns, int rows) {
                return texture.cut(left, top, columns, rows).find_first_not_of('\0') == std::string::npos;
            };
            // A side passes if nothing was cut there or if its outermost line is clear. With a
            // sourceX of 3, a w of 10 and a sourceWidth of 20, both the left and the right column
            // must be clear, because 3 is not 0 and 13 is not 20.
            EXPECT_TRUE((sourceX == 0 || isClear(x, y, 1, h)) && (sourceY == 0 || isClear(x, y, w, 1)) &&
                        (sourceX + w == sourceWidth || isClear(x + w - 1, y, 1, h)) &&
                        (sourceY + h == sourceHeight || isClear(x, y + h - 1, w, 1)))
                << name << " is cut to its visible pixels";
        }
        // Takes the ring in: a frame at x = 1 with w = 10 fills 0 to 12. Neighbours cannot share a
        // ring, so at least two pixels lie between them.
        const Box cell{x - 1.0, y - 1.0, x + w + 1.0, y + h + 1.0};
        for (const auto& [other, otherCell] : cells)
            EXPECT_TRUE(cell.intersection(otherCell).isEmpty()) << name << other;
        // Added only after the comparison, or the frame would meet itself.
        cells.emplace_back(name, cell);

        // The offsets belong to the look: the same pixels drawn at another place within the source
        // make a different frame.
        const std::string pixels = frame["sourceX"].dump() + frame["sourceY"].dump() + texture.cut(x, y, w, h);
        // An existing entry is kept, so twin then points to the frame seen first and the message
        // can name both.
        const auto [twin, isNew] = nameByPixels.emplace(pixels, name);
        EXPECT_TRUE(isNew) << name << " looks like " << twin->second;
    }
}

INSTANTIATE_TEST_SUITE_P(Art, PaintedSheet, testing::ValuesIn(sheetCases),
                         [](const auto& row) { return std::string(row.param.key); });

TEST(PaintedCards, BacksKeepTheirNumbers) {
    // The three backs sort before every other name on the sheet, and card_0_4 is the last of them,
    // after card_0_0 and card_0_3.
    EXPECT_EQ(number(descriptor("img_v3/cards/original/cards_sheet")["frameIndex"]["card_0_4"]), 3);
    const Value large = descriptor("img_v3/cards/original/cards_full_sheet");
    // Letters sort after digits, so card_back follows the 36 faces. The frames' at() counts from
    // 0, hence 36 for frame 37.
    EXPECT_EQ(number(large["frameIndex"]["card_back"]), 37);
    // The back is trimmed to its visible pixels, so it is its source width that has to equal the
    // 244 of the faces.
    EXPECT_EQ(number(large["sheet"]["frames"].at(36)["sourceWidth"]), 244);
}

TEST(PaintedCards, EveryLargeFaceIsPaintedAtOneSize) {
    const Value large = descriptor("img_v3/cards/original/cards_full_sheet");
    const Value high = descriptor("img_v3/cards/original/cards_full_high_sheet");
    for (const auto& name : expand("card_{1..13}_{1..4}")) {
        // Picks out 10 to 13 by length: card_1_4 has 8 characters and card_10_4 has 9. The prefix
        // alone would take card_1_4 for a high one.
        const bool isHigh = name.starts_with("card_1") && name.size() > 8;
        const Value& sheet = isHigh ? high : large;
        const Value& frame = sheet["sheet"]["frames"].at(number(sheet["frameIndex"][name]) - 1);
        EXPECT_EQ(number(frame["width"]), 244) << name;
        EXPECT_EQ(number(frame["height"]), 328) << name;
    }
}

TEST(PaintedImages, EachExistsInTheFormatThatItsNameSays) {
    for (const auto& path : expand(
             "img_v3/{layout_popup,layout_nho,annouce_bkg_scroll,bkg_game,sprite_chip,app_icon}.png "
             "img_v3/{table,playerIcon,playIcon,user_invite,avatar_boy}.png img_v3/update/{Login_Front,table_4}.png "
             "img_v3/update/icon_{quydoi,xephang,FreeXu,friend,Thu,room_gold,room_koin}.png "
             "img_v3/update/icon_lobby_{-1,6,7,9,11,13,15,16,17,19,20,21,25,26,27}.png "
             "img_v3/trim/{btn,btn_icon,btn_big,btn_long,btn_long_on,btn_long_off}.png "
             "img_v3/trim/{layout_popup,layout_nho,layout_reward,thanh_tab,thanh_tab_1,bgChatSample}.png img/mask.png "
             "img/card_{select,normal}_vcard.png lib/widget/spinner/spinner.png")) {
        // PNG files begin with these bytes; the suffix of the name alone would not prove the
        // format.
        EXPECT_TRUE(bytes(path).starts_with("\x89PNG")) << path;
    }
    for (const auto& path : expand("img_v3/{bkg_main,background,update/Login_Back}.jpg")) {
        EXPECT_TRUE(bytes(path).starts_with("\xff\xd8\xff")) << path;
    }
}

TEST(PaintedImages, ThePictureOverTheTableLetsItShow) {
    const Png shade("img_v3/bkg_game.png");
    ASSERT_EQ(shade.width, 1425);
    // The area runs from 412 to 1012 across, around the middle of the width at 712.5, and from 250
    // to 550 down. Every byte in it has to be zero, so that nothing painted there covers the
    // table.
    EXPECT_EQ(shade.cut(412, 250, 600, 300).find_first_not_of('\0'), std::string::npos);
}

}  // namespace
}  // namespace vemora::painted
