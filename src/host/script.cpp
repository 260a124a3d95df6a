#include "host/script.h"

#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace dome::host {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// A finite number in plain decimal; nothing else may follow it.
bool Number(const std::string& s, double& out) {
  if (s.empty() || s.size() > 32) return false;
  // Plain decimal only: no hex, no inf/nan, no leading blanks.
  for (char ch : s)
    if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == 'e' || ch == 'E')) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

bool Integer(const std::string& s, double& out, double lo, double hi) {
  return Number(s, out) && out == std::floor(out) && out >= lo && out <= hi;
}

}  // namespace

ParsedScript ParseScript(std::istream& in) {
  ParsedScript result;
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& msg) {
    result.error = ScriptError{lineNo, msg};
    result.commands.clear();
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<std::string> w = Words(raw);
    if (w.empty() || w[0][0] == '#') continue;
    Command c;
    c.line = lineNo;
    const std::string& op = w[0];
    auto args = [&](std::size_t n) {
      if (w.size() != n + 1) {
        fail("'" + op + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
        return false;
      }
      return true;
    };
    if (op == "size") {
      if (!args(2)) return result;
      if (!Integer(w[1], c.a, 1, 16384) || !Integer(w[2], c.b, 1, 16384))
        return fail("size needs two whole numbers from 1 to 16384"), result;
      c.kind = Command::Kind::Size;
    } else if (op == "tap" || op == "tappx") {
      if (!args(2)) return result;
      if (!Number(w[1], c.a) || !Number(w[2], c.b)) return fail(op + " needs two numbers"), result;
      c.kind = op == "tap" ? Command::Kind::Tap : Command::Kind::TapPx;
    } else if (op == "click") {
      if (!args(1)) return result;
      c.kind = Command::Kind::Click;
      c.word = w[1];
    } else if (op == "wait") {
      if (!args(1)) return result;
      if (!Number(w[1], c.a) || c.a < 0 || c.a > 86400) return fail("wait needs seconds from 0 to 86400"), result;
      c.kind = Command::Kind::Wait;
    } else if (op == "frames") {
      if (!args(1)) return result;
      if (!Integer(w[1], c.a, 0, 10000000)) return fail("frames needs a whole number from 0 to 10000000"), result;
      c.kind = Command::Kind::Frames;
    } else if (op == "fps") {
      if (!args(1)) return result;
      if (!Integer(w[1], c.a, 1, 1000)) return fail("fps needs a whole number from 1 to 1000"), result;
      c.kind = Command::Kind::Fps;
    } else if (op == "ad") {
      if (!args(1)) return result;
      if (w[1] != "ready" && w[1] != "none" && w[1] != "reward" && w[1] != "noreward")
        return fail("ad takes ready, none, reward or noreward"), result;
      c.kind = Command::Kind::Ad;
      c.word = w[1];
    } else if (op == "quit") {
      if (!args(0)) return result;
      c.kind = Command::Kind::Quit;
    } else if (op == "dump") {
      if (!args(0)) return result;
      c.kind = Command::Kind::Dump;
    } else if (op == "shot") {
      if (!args(1)) return result;
      c.kind = Command::Kind::Shot;
      c.word = w[1];
    } else if (op == "hotspots") {
      if (!args(1)) return result;
      if (w[1] != "on" && w[1] != "off") return fail("hotspots takes on or off"), result;
      c.kind = Command::Kind::Hotspots;
      c.word = w[1];
    } else {
      std::string shown = op.size() > 40 ? op.substr(0, 40) + "..." : op;
      return fail("unknown command '" + shown + "'"), result;
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

ParsedScript ParseScript(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in);
}

std::string FormatCommand(const Command& c) {
  std::ostringstream o;
  auto num = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return std::string(buf);
  };
  switch (c.kind) {
    case Command::Kind::Size: o << "size " << num(c.a) << ' ' << num(c.b); break;
    case Command::Kind::Tap: o << "tap " << num(c.a) << ' ' << num(c.b); break;
    case Command::Kind::TapPx: o << "tappx " << num(c.a) << ' ' << num(c.b); break;
    case Command::Kind::Click: o << "click " << c.word; break;
    case Command::Kind::Wait: o << "wait " << num(c.a); break;
    case Command::Kind::Frames: o << "frames " << num(c.a); break;
    case Command::Kind::Fps: o << "fps " << num(c.a); break;
    case Command::Kind::Ad: o << "ad " << c.word; break;
    case Command::Kind::Quit: o << "quit"; break;
    case Command::Kind::Dump: o << "dump"; break;
    case Command::Kind::Shot: o << "shot " << c.word; break;
    case Command::Kind::Hotspots: o << "hotspots " << c.word; break;
  }
  return o.str();
}

}  // namespace dome::host
