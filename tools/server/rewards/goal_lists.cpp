#include "server/rewards/goals.h"

namespace vemora::server {
namespace {

using enum AchievementType;

constexpr Goal dailyGoals[] = {
    {1, Goal::anyZone, PLAY, 1, "Chơi 1 ván bất kỳ", 5000},
    {2, 7, WIN, 3, "Thắng 3 ván Tiến lên", 20'000, 200},
    {3, 9, PLAY, 5, "Chơi 5 ván Phỏm", 15'000},
    {4, 16, WIN, 2, "Thắng 2 ván Sâm", 15'000, 100},
    {5, 13, PLAY, 3, "Chơi 3 ván Mậu binh", 10'000},
    {6, 11, WIN, 5, "Thắng 5 ván Ba cây", 20'000},
    {7, 20, PLAY, 10, "Đặt cược 10 ván Bầu cua", 25'000, 500},
};

constexpr Goal lifetimeGoals[] = {
    {101, Goal::anyZone, WIN, 1, "Giành chiến thắng đầu tiên", 10'000, 100},
    {102, Goal::anyZone, PLAY, 100, "Chơi 100 ván bất kỳ", 200'000},
    {103, 7, PUNISH_CARD_2, 10, "Chặt 2 mười lần trong Tiến lên", 100'000, 1000},
    {104, 7, WIN, 50, "Thắng 50 ván Tiến lên", 250'000, 2000},
    {105, 9, UH_TRON, 1, "Ù tròn một ván Phỏm", 150'000, 1500},
    {106, 16, SAM_RESPONSIBILITY, 5, "Báo Sâm thành công 5 lần", 100'000},
    {107, 13, SAP_LANG, 3, "Bắt sập làng 3 lần trong Mậu binh", 120'000, 1000},
    {108, 15, WIN_LIENG, 5, "Thắng bằng liêng 5 lần", 100'000},
    {109, 17, TAKE_GA, 3, "Ăn gà 3 lần trong Ba cây gà", 80'000},
    {110, 19, WIN, 100, "Thắng 100 ván Xóc đĩa", 500'000, 5000},
};

}  // namespace

constinit const Goals::Kind Goals::missions{.goals = dailyGoals,
                                            .shelf = "missions",
                                            .isDaily = true,
                                            .listRequest = RequestCode::GET_DAILY_MISSION,
                                            .claimRequest = RequestCode::GET_DAILY_BONUS,
                                            .reachedNotice = NotifyCode::DAILY_MISSION_COMPLETE,
                                            .countField = "countTask"};

constinit const Goals::Kind Goals::achievements{.goals = lifetimeGoals,
                                                .shelf = "achievements",
                                                .isDaily = false,
                                                .listRequest = RequestCode::GET_USER_ACHIEVEMENT,
                                                .claimRequest = RequestCode::GET_ACHIEVEMENT_BONUS,
                                                .reachedNotice = NotifyCode::ACHIEVEMENT_UNLOCK,
                                                .countField = "countAchi"};

}  // namespace vemora::server
