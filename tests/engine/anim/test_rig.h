#pragma once

namespace engine {

// Three bones in a chain; "swing" raises the arm with an ease and slides the hand, "wave" holds the arm down and
// opens the hand.
inline constexpr const char* kTestRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "y": 10, "length": 20},
    {"name": "hand", "parent": "arm", "x": 20}
  ],
  "slots": [
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "hand", "bone": "hand", "attachment": "fist", "color": "ffffff80", "blend": "additive"}
  ],
  "skins": {
    "default": {
      "arm": {"arm": {"sprite": "test/arm"}},
      "hand": {"fist": {"sprite": "test/fist", "x": 2}, "open": {"sprite": "test/open"}}
    },
    "gold": {"hand": {"fist": {"sprite": "test/fist_gold"}}}
  },
  "mix": {"default": 0.2, "pairs": [{"from": "swing", "to": "wave", "duration": 0.4}]},
  "animations": {
    "swing": {
      "bones": {
        "arm": {"rotate": [{"time": 0, "angle": 0, "ease": "InQuad"}, {"time": 1, "angle": 90}]},
        "hand": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 10, "y": 0}]}
      },
      "events": [
        {"time": 1, "name": "land"},
        {"time": 0.25, "name": "hit", "int": 3, "float": 1.5, "string": "jab"}
      ]
    },
    "wave": {
      "duration": 0.5,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": -30}]}},
      "slots": {"hand": {
        "attachment": [{"time": 0.25, "name": "open"}],
        "color": [{"time": 0, "color": "ff000080"}, {"time": 0.5, "color": "0000ff80"}]
      }},
      "drawOrder": [{"time": 0, "order": ["hand", "arm"]}]
    }
  }
})";

}  // namespace engine
