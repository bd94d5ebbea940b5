// The text screen as JSON, for the browser page's mirror of the canvas for
// screen readers (the same screen the text front end prints):
//   {"language":"ja"|"en", "scene":"main", "gameScene":"koya4", "title":"小屋の前",
//    "message":"鍵がかかっている", "texts":[...], "pictures":[...], "grids":[[["□","■"],...]],
//    "happening":false, "inventory":["slot 1: Shovel (item 0)"],
//    "controls":[{"name":"Close", "object":"main/Message", "x":360, "y":460}]}
// A control's x and y are the canvas point where a tap reaches it.
#pragma once
#include <string>

#include "frontends/common/ScreenText.h"

namespace frontend {

std::string screenJson(const Screen& screen, bool japanese);

}  // namespace frontend
