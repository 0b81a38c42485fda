// Lua's pattern functions, matched step by step under the run's time limit. Every function here may
// raise a Lua error (a bad pattern, the time limit, a replacement function's error), which unwinds
// with longjmp: no C++ object with a destructor is ever alive in them.
#include "script/script_patterns.h"

#include <cctype>
#include <cstddef>
#include <cstring>

#include "script/script_state.h"

namespace {

constexpr int MAX_CAPTURES = 32;   // as Lua's own matcher
constexpr int MAX_DEPTH = 200;     // nested pattern items before "pattern too complex"
constexpr std::ptrdiff_t CAPTURE_OPEN = -1;
constexpr std::ptrdiff_t CAPTURE_POSITION = -2;
constexpr unsigned STEPS_PER_CHECK = 1u << 14;  // a look at the clock costs nothing measurable at this rate
constexpr char ESCAPE = '%';

struct Capture {
    const char* start;
    std::ptrdiff_t length;  // or CAPTURE_OPEN, CAPTURE_POSITION
};

struct Matcher {
    lua_State* state;
    const char* subject;      // the whole subject
    const char* subject_end;
    const char* pattern_end;
    int level;                // captures opened so far
    int depth;                // nesting left before "pattern too complex"
    unsigned steps;
    Capture captures[MAX_CAPTURES];
};

unsigned char byte(char c)
{
    return static_cast<unsigned char>(c);
}

void count_step(Matcher& m)
{
    if (++m.steps % STEPS_PER_CHECK == 0)
        script_check_run_time(m.state);
}

void start_matcher(Matcher& m, lua_State* state, const char* subject, std::size_t subject_length,
                   const char* pattern, std::size_t pattern_length)
{
    m.state = state;
    m.subject = subject;
    m.subject_end = subject + subject_length;
    m.pattern_end = pattern + pattern_length;
    m.level = 0;
    m.depth = MAX_DEPTH;
    m.steps = 0;
}

int closing_capture(Matcher& m)
{
    for (int level = m.level - 1; level >= 0; --level)
        if (m.captures[level].length == CAPTURE_OPEN)
            return level;
    return luaL_error(m.state, "invalid pattern capture");
}

int capture_index(Matcher& m, int digit)
{
    const int index = digit - '1';
    if (index < 0 || index >= m.level || m.captures[index].length == CAPTURE_OPEN)
        return luaL_error(m.state, "invalid capture index %%%d", index + 1);
    return index;
}

// The end of the single-character class at p: after "%x", after "[...]", or after one character.
const char* class_end(Matcher& m, const char* p)
{
    const char first = *p++;
    if (first == ESCAPE) {
        if (p == m.pattern_end)
            luaL_error(m.state, "malformed pattern (ends with '%%')");
        return p + 1;
    }
    if (first == '[') {
        if (*p == '^')
            ++p;
        do {  // the first character of the set, even ']', belongs to it
            if (p == m.pattern_end)
                luaL_error(m.state, "malformed pattern (missing ']')");
            if (*p++ == ESCAPE && p < m.pattern_end)
                ++p;
        } while (*p != ']');
        return p + 1;
    }
    return p;
}

bool in_class(int c, int letter)
{
    bool found;
    switch (std::tolower(letter)) {
    case 'a': found = std::isalpha(c); break;
    case 'c': found = std::iscntrl(c); break;
    case 'd': found = std::isdigit(c); break;
    case 'g': found = std::isgraph(c); break;
    case 'l': found = std::islower(c); break;
    case 'p': found = std::ispunct(c); break;
    case 's': found = std::isspace(c); break;
    case 'u': found = std::isupper(c); break;
    case 'w': found = std::isalnum(c); break;
    case 'x': found = std::isxdigit(c); break;
    case 'z': found = c == 0; break;
    default: return letter == c;  // an escaped character stands for itself
    }
    return std::isupper(letter) ? !found : found;
}

// p at the set's '[', last at its ']'.
bool in_set(int c, const char* p, const char* last)
{
    bool wanted = true;
    if (p[1] == '^') {
        wanted = false;
        ++p;
    }
    while (++p < last) {
        if (*p == ESCAPE) {
            ++p;
            if (in_class(c, byte(*p)))
                return wanted;
        } else if (p[1] == '-' && p + 2 < last) {
            p += 2;
            if (byte(p[-2]) <= c && c <= byte(*p))
                return wanted;
        } else if (byte(*p) == c) {
            return wanted;
        }
    }
    return !wanted;
}

bool single_match(const Matcher& m, const char* s, const char* p, const char* class_last)
{
    if (s >= m.subject_end)
        return false;
    const int c = byte(*s);
    switch (*p) {
    case '.': return true;
    case ESCAPE: return in_class(c, byte(p[1]));
    case '[': return in_set(c, p, class_last - 1);
    default: return byte(*p) == c;
    }
}

const char* match(Matcher& m, const char* s, const char* p);

const char* match_balance(Matcher& m, const char* s, const char* p)
{
    if (p >= m.pattern_end - 1)
        luaL_error(m.state, "malformed pattern (missing arguments to '%%b')");
    if (s >= m.subject_end || *s != *p)
        return nullptr;
    const char open = p[0], close = p[1];
    int depth = 1;
    while (++s < m.subject_end) {
        count_step(m);
        if (*s == close) {
            if (--depth == 0)
                return s + 1;
        } else if (*s == open) {
            ++depth;
        }
    }
    return nullptr;
}

const char* longest_run(Matcher& m, const char* s, const char* p, const char* class_last)
{
    std::ptrdiff_t count = 0;
    while (single_match(m, s + count, p, class_last)) {
        count_step(m);
        ++count;
    }
    for (; count >= 0; --count)  // back off one at a time until the rest matches
        if (const char* end = match(m, s + count, class_last + 1))
            return end;
    return nullptr;
}

const char* shortest_run(Matcher& m, const char* s, const char* p, const char* class_last)
{
    for (;;) {
        count_step(m);
        if (const char* end = match(m, s, class_last + 1))
            return end;
        if (!single_match(m, s, p, class_last))
            return nullptr;
        ++s;
    }
}

const char* open_capture(Matcher& m, const char* s, const char* p, std::ptrdiff_t kind)
{
    if (m.level >= MAX_CAPTURES)
        luaL_error(m.state, "too many captures");
    m.captures[m.level].start = s;
    m.captures[m.level].length = kind;
    ++m.level;
    const char* end = match(m, s, p);
    if (!end)
        --m.level;
    return end;
}

const char* close_capture(Matcher& m, const char* s, const char* p)
{
    const int level = closing_capture(m);
    m.captures[level].length = s - m.captures[level].start;
    const char* end = match(m, s, p);
    if (!end)
        m.captures[level].length = CAPTURE_OPEN;
    return end;
}

const char* match_back_reference(Matcher& m, const char* s, int digit)
{
    const int level = capture_index(m, digit);
    const std::size_t length = static_cast<std::size_t>(m.captures[level].length);
    if (static_cast<std::size_t>(m.subject_end - s) >= length && std::memcmp(m.captures[level].start, s, length) == 0)
        return s + length;
    return nullptr;
}

// The end of the match of pattern p at s, or null. Lua strings end with a zero byte after their
// length, so a look one past the pattern's or the subject's end reads that byte.
const char* match(Matcher& m, const char* s, const char* p)
{
    if (m.depth-- == 0)
        luaL_error(m.state, "pattern too complex");
    for (;;) {
        count_step(m);
        if (p == m.pattern_end)
            break;
        if (*p == '(') {
            s = p[1] == ')' ? open_capture(m, s, p + 2, CAPTURE_POSITION) : open_capture(m, s, p + 1, CAPTURE_OPEN);
            break;
        }
        if (*p == ')') {
            s = close_capture(m, s, p + 1);
            break;
        }
        if (*p == '$' && p + 1 == m.pattern_end) {
            if (s != m.subject_end)
                s = nullptr;
            break;
        }
        if (*p == ESCAPE && p[1] == 'b') {
            s = match_balance(m, s, p + 2);
            if (!s)
                break;
            p += 4;
            continue;
        }
        if (*p == ESCAPE && p[1] == 'f') {
            p += 2;
            if (*p != '[')
                luaL_error(m.state, "missing '[' after '%%f' in pattern");
            const char* set_end = class_end(m, p);
            const int previous = s == m.subject ? 0 : byte(s[-1]);
            if (!in_set(previous, p, set_end - 1) && in_set(byte(*s), p, set_end - 1)) {
                p = set_end;
                continue;
            }
            s = nullptr;
            break;
        }
        if (*p == ESCAPE && std::isdigit(byte(p[1]))) {
            s = match_back_reference(m, s, byte(p[1]));
            if (!s)
                break;
            p += 2;
            continue;
        }
        const char* item_end = class_end(m, p);
        if (!single_match(m, s, p, item_end)) {
            if (*item_end == '*' || *item_end == '?' || *item_end == '-') {  // zero of them is a match
                p = item_end + 1;
                continue;
            }
            s = nullptr;
            break;
        }
        if (*item_end == '?') {
            if (const char* end = match(m, s + 1, item_end + 1)) {
                s = end;
                break;
            }
            p = item_end + 1;
            continue;
        }
        if (*item_end == '+') {
            s = longest_run(m, s + 1, p, item_end);
            break;
        }
        if (*item_end == '*') {
            s = longest_run(m, s, p, item_end);
            break;
        }
        if (*item_end == '-') {
            s = shortest_run(m, s, p, item_end);
            break;
        }
        ++s;
        p = item_end;
    }
    ++m.depth;
    return s;
}

void push_capture(Matcher& m, int index, const char* s, const char* e)
{
    if (index >= m.level) {
        if (index != 0)
            luaL_error(m.state, "invalid capture index");
        lua_pushlstring(m.state, s, static_cast<std::size_t>(e - s));  // push the whole match
        return;
    }
    const std::ptrdiff_t length = m.captures[index].length;
    if (length == CAPTURE_OPEN)
        luaL_error(m.state, "unfinished capture");
    if (length == CAPTURE_POSITION)
        lua_pushinteger(m.state, m.captures[index].start - m.subject + 1);  // push the position
    else
        lua_pushlstring(m.state, m.captures[index].start, static_cast<std::size_t>(length));  // push the text
}

// Pushes the captures, or the whole match when the pattern has none (s null: none at all).
int push_captures(Matcher& m, const char* s, const char* e)
{
    const int count = (m.level == 0 && s) ? 1 : m.level;
    luaL_checkstack(m.state, count, "too many captures");
    for (int i = 0; i < count; ++i)
        push_capture(m, i, s, e);
    return count;
}

std::size_t relative_position(lua_Integer position, std::size_t length)
{
    if (position >= 0)
        return static_cast<std::size_t>(position);
    // Negated unsigned: the most negative integer (also what NaN becomes) has no signed opposite.
    const std::size_t back = 0u - static_cast<std::size_t>(position);
    if (back > length)
        return 0;
    return length - back + 1;
}

bool has_specials(const char* pattern, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (std::strchr("^$*+?.([%-", pattern[i]) && pattern[i] != '\0')
            return true;
    return false;
}

int find_or_match(lua_State* state, bool find)
{
    std::size_t subject_length = 0, pattern_length = 0;
    const char* subject = luaL_checklstring(state, 1, &subject_length);
    const char* pattern = luaL_checklstring(state, 2, &pattern_length);
    std::size_t init = relative_position(luaL_optinteger(state, 3, 1), subject_length);
    if (init < 1) {
        init = 1;
    } else if (init > subject_length + 1) {
        lua_pushnil(state);  // push the failure: nothing starts past the end
        return 1;
    }
    if (find && (lua_toboolean(state, 4) || !has_specials(pattern, pattern_length))) {
        // memmem takes linear time, whatever the texts
        const void* found = pattern_length == 0 ? subject + init - 1
                                                : memmem(subject + init - 1, subject_length - init + 1, pattern, pattern_length);
        if (found) {
            const auto start = static_cast<const char*>(found) - subject;
            lua_pushinteger(state, start + 1);                                        // push the start
            lua_pushinteger(state, start + static_cast<std::ptrdiff_t>(pattern_length));  // push the end
            return 2;
        }
        lua_pushnil(state);  // push the failure
        return 1;
    }
    Matcher m;
    const bool anchored = pattern_length > 0 && *pattern == '^';
    if (anchored) {
        ++pattern;
        --pattern_length;
    }
    start_matcher(m, state, subject, subject_length, pattern, pattern_length);
    const char* from = subject + init - 1;
    do {
        m.level = 0;
        if (const char* end = match(m, from, pattern)) {
            if (!find)
                return push_captures(m, from, end);
            lua_pushinteger(state, from - subject + 1);  // push the start
            lua_pushinteger(state, end - subject);       // push the end
            return push_captures(m, nullptr, nullptr) + 2;
        }
    } while (from++ < m.subject_end && !anchored);
    lua_pushnil(state);  // push the failure
    return 1;
}

int pattern_find(lua_State* state)
{
    return find_or_match(state, true);
}

int pattern_match(lua_State* state)
{
    return find_or_match(state, false);
}

// Upvalues: the subject, the pattern, the position the next match starts from.
int next_match(lua_State* state)
{
    std::size_t subject_length = 0, pattern_length = 0;
    const char* subject = lua_tolstring(state, lua_upvalueindex(1), &subject_length);
    const char* pattern = lua_tolstring(state, lua_upvalueindex(2), &pattern_length);
    Matcher m;
    start_matcher(m, state, subject, subject_length, pattern, pattern_length);
    for (const char* from = subject + lua_tointeger(state, lua_upvalueindex(3)); from <= m.subject_end; ++from) {
        m.level = 0;
        if (const char* end = match(m, from, pattern)) {
            const std::ptrdiff_t next = (end - subject) + (end == from ? 1 : 0);  // an empty match moves on one
            lua_pushinteger(state, next);                // push the next start
            lua_replace(state, lua_upvalueindex(3));     // pop it into the upvalue
            return push_captures(m, from, end);
        }
    }
    return 0;
}

int pattern_gmatch(lua_State* state)
{
    luaL_checkstring(state, 1);
    luaL_checkstring(state, 2);
    lua_settop(state, 2);
    lua_pushinteger(state, 0);                 // push the first start
    lua_pushcclosure(state, next_match, 3);    // pop the three as upvalues, push the iterator
    return 1;
}

void add_replacement_text(Matcher& m, luaL_Buffer& buffer, const char* s, const char* e)
{
    std::size_t length = 0;
    const char* text = lua_tolstring(m.state, 3, &length);
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != ESCAPE) {
            luaL_addchar(&buffer, text[i]);
            continue;
        }
        ++i;  // the character after the escape (the text's zero byte at its end)
        if (!std::isdigit(byte(text[i]))) {
            if (text[i] != ESCAPE)
                luaL_error(m.state, "invalid use of '%c' in replacement string", ESCAPE);
            luaL_addchar(&buffer, text[i]);
        } else if (text[i] == '0') {
            luaL_addlstring(&buffer, s, static_cast<std::size_t>(e - s));
        } else {
            push_capture(m, text[i] - '1', s, e);  // push the capture
            luaL_addvalue(&buffer);                // pop it into the result
        }
    }
}

void add_replacement(Matcher& m, luaL_Buffer& buffer, const char* s, const char* e, int kind)
{
    lua_State* state = m.state;
    if (kind == LUA_TFUNCTION) {
        lua_pushvalue(state, 3);                     // push the function
        lua_call(state, push_captures(m, s, e), 1);  // pop it and the captures, push its result
    } else if (kind == LUA_TTABLE) {
        push_capture(m, 0, s, e);                    // push the first capture
        lua_gettable(state, 3);                      // pop it, push the table's value
    } else {
        add_replacement_text(m, buffer, s, e);
        return;
    }
    if (!lua_toboolean(state, -1)) {  // false or nil: the match stays as it was
        lua_pop(state, 1);
        lua_pushlstring(state, s, static_cast<std::size_t>(e - s));  // push the match itself
    } else if (!lua_isstring(state, -1)) {
        luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
    }
    luaL_addvalue(&buffer);  // pop the value into the result
}

int pattern_gsub(lua_State* state)
{
    std::size_t subject_length = 0, pattern_length = 0;
    const char* source = luaL_checklstring(state, 1, &subject_length);
    const char* pattern = luaL_checklstring(state, 2, &pattern_length);
    const int kind = lua_type(state, 3);
    const auto most = static_cast<std::size_t>(luaL_optinteger(state, 4, static_cast<lua_Integer>(subject_length + 1)));
    luaL_argcheck(state, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                  "string/function/table expected");
    luaL_Buffer buffer;
    luaL_buffinit(state, &buffer);
    const bool anchored = pattern_length > 0 && *pattern == '^';
    if (anchored) {
        ++pattern;
        --pattern_length;
    }
    Matcher m;
    start_matcher(m, state, source, subject_length, pattern, pattern_length);
    std::size_t replaced = 0;
    while (replaced < most) {
        m.level = 0;
        const char* end = match(m, source, pattern);
        if (end) {
            ++replaced;
            add_replacement(m, buffer, source, end, kind);
        }
        if (end && end > source)
            source = end;
        else if (source < m.subject_end)
            luaL_addchar(&buffer, *source++);
        else
            break;
        if (anchored)
            break;
    }
    luaL_addlstring(&buffer, source, static_cast<std::size_t>(m.subject_end - source));
    luaL_pushresult(&buffer);                                  // push the result
    lua_pushinteger(state, static_cast<lua_Integer>(replaced));  // push the count
    return 2;
}

}  // namespace

void script_install_patterns(lua_State* state)
{
    const luaL_Reg functions[] = {{"find", pattern_find},
                                  {"match", pattern_match},
                                  {"gmatch", pattern_gmatch},
                                  {"gsub", pattern_gsub},
                                  {nullptr, nullptr}};
    lua_getglobal(state, "string");    // push the string library (also the strings' methods)
    luaL_setfuncs(state, functions, 0);  // replace its four pattern functions
    lua_pop(state, 1);                 // pop the library
}
