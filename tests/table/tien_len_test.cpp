#include "support/table/table_test.h"

namespace vemora {
namespace {

using TienLen = TableTest;

TEST_F(TienLen, Looks) {
    sitDown("TLMNDL");
    shot("table/waiting");
    startMatch({"3s 4s 5s 9h 9d"});
    select("3s 4s 5s");
    shot("table/my_turn");
    tapText("Đánh bài");
    step(1800);
    shot("table/played");
}

}  // namespace
}  // namespace vemora
