/*
 * Runs a state machine over the pieces given to feed(), where step() goes as far as one state
 * allows and then returns. When a key ends, keyEnded() asks the sink how to take its value;
 * startValue() and continueValue() then gather the value in text_ or check and drop it, and
 * deliver() hands over what was gathered. Progress is kept in members between calls, so a piece
 * may end anywhere, even inside an escape. The pieces must come in order, with finish() after the
 * last one to learn the outcome.
 */
#include "core/util/JsonMemberStream.h"

#include "core/util/JsonTopLevelScan.h"

#include <simdjson.h>

namespace orv {

JsonMemberStream::JsonMemberStream(JsonMemberSink& sink) : sink_(sink) {
    // Room for 65,536 bytes up front, reused from value to value; a longer value still makes the
    // string grow.
    text_.reserve(1 << 16);
}

// The first reason wins, so a later call, such as the one in finish(), cannot hide it. The result
// is false so that callers can return it directly.
bool JsonMemberStream::fail(Failure why) {
    if (failure_ == Failure::none)
        failure_ = why;
    state_ = State::failed;
    return false;
}

std::string JsonMemberStream::failure() const {
    switch (failure_) {
        case Failure::none:
        case Failure::structure:
            return simdjson::error_message(simdjson::TAPE_ERROR);
        case Failure::notAnObject:
            return simdjson::error_message(simdjson::EMPTY);
        case Failure::utf8:
            return simdjson::error_message(simdjson::UTF8_ERROR);
        case Failure::controlCharacter:
            return simdjson::error_message(simdjson::UNESCAPED_CHARS);
        case Failure::unclosedString:
            return simdjson::error_message(simdjson::UNCLOSED_STRING);
        case Failure::tooDeep:
            return simdjson::error_message(simdjson::DEPTH_ERROR);
    }
    return {};
}

bool JsonMemberStream::feed(std::string_view piece) {
    if (state_ == State::failed)
        return false;
    const char* at = piece.data();
    const char* end = at + piece.size();
    // Each successful step consumes a byte or moves to another state, so the loop comes to an end.
    while (at < end)
        if (!step(at, end))
            return false;
    return true;
}

JsonMemberStream::Outcome JsonMemberStream::finish() {
    // Still being in beforeRoot means that nothing but white space arrived. The second test is
    // needed because fail() has already replaced the state with failed.
    if (state_ == State::beforeRoot || failure_ == Failure::notAnObject)
        return Outcome::notAnObject;
    if (state_ == State::afterRoot && utf8_.finish())
        return Outcome::object;
    // The text stopped too early or had failed before. For example {"a":"bc reports an unclosed
    // string, while {"a":[1 reports a structure error.
    if (state_ == State::inValue && delimited_ && valueEnd_.inString())
        fail(Failure::unclosedString);
    else
        fail(Failure::structure);
    return Outcome::malformed;
}

// Failure is shown only through state_, as nothing is returned, so callers must look at state_
// afterwards. Skipped bytes go through a stream check because a piece can end in the middle of a
// character.
void JsonMemberStream::keep(const char* from, const char* to) {
    if (from == to)
        return;
    if (take_ != JsonMemberSink::Take::skip) {
        text_.append(from, to);
    } else if (!utf8_.feed(std::string_view(from, static_cast<std::size_t>(to - from)))) {
        fail(Failure::utf8);
    }
}

// key_ holds the raw bytes between the quotes with escapes intact, and the quotes are put back
// because unescapeJsonString() takes a whole string token. The view given to the sink points into
// key_ or a local string, so a sink that wants the key later must copy it.
void JsonMemberStream::keyEnded() {
    std::string_view key = key_;
    std::optional<std::string> unescaped;
    if (key.find('\\') != std::string_view::npos) {
        unescaped = unescapeJsonString("\"" + key_ + "\"");
        if (!unescaped) {
            fail(Failure::structure);
            return;
        }
        key = *unescaped;
    }
    if (!simdjson::validate_utf8(key.data(), key.size())) {
        fail(Failure::utf8);
        return;
    }
    take_ = sink_.take(key);
}

void JsonMemberStream::startValue(char first) {
    text_.clear();
    // Assumed for strings and containers, and taken back below for a scalar, which has no closing
    // byte of its own.
    delimited_ = true;
    // A value handed over is parsed by the sink, which refuses control characters itself.
    valueEnd_.checkControls(take_ == JsonMemberSink::Take::skip);
    if (first == '"')
        valueEnd_.startString();
    else if (first == '{' || first == '[')
        valueEnd_.startContainer(first == '{', kMaxDepth - (inElements_ ? 2 : 1));
    else
        delimited_ = false;
    // The caller has already consumed this byte, so it is added here or the text would lack its
    // opening quote, bracket or first digit.
    keep(&first, &first + 1);
    state_ = State::inValue;
}

void JsonMemberStream::deliver() {
    if (take_ != JsonMemberSink::Take::skip) {
        // The size is taken before the padding is added, and the view is made after it, since
        // append() may move the buffer.
        const std::size_t size = text_.size();
        text_.append(kPadding, ' ');
        const std::string_view text(text_.data(), size);
        if (inElements_)
            sink_.element(text);
        else
            sink_.value(text);
    }
    state_ = inElements_ ? State::arrayAfterElement : State::afterValue;
}

// Scalars and delimited values end differently. A scalar ends only at a byte that cannot belong to
// it, so with pieces 12 and 3, the first call keeps 12 and asks for more, and the second stops at
// the comma with 123 gathered.
bool JsonMemberStream::continueValue(const char*& at, const char* end, bool& ok) {
    ok = true;
    if (!delimited_) {
        const char* stop = at;
        while (stop < end && isJsonScalarByte(*stop))
            ++stop;
        keep(at, stop);
        at = stop;
        return at < end;  // any other byte ends it, to be checked by what follows
    }
    // A null result with no failure means the piece ran out before the value did; otherwise stop
    // lies just past the closing byte.
    const char* stop = valueEnd_.find(at, end);
    if (!stop) {
        switch (valueEnd_.failure()) {
            case JsonValueEnd::Failure::none:
                keep(at, end);
                at = end;
                return false;
            case JsonValueEnd::Failure::controlCharacter:
                ok = fail(Failure::controlCharacter);
                return false;
            case JsonValueEnd::Failure::mismatchedBracket:
                ok = fail(Failure::structure);
                return false;
            case JsonValueEnd::Failure::tooDeep:
                ok = fail(Failure::tooDeep);
                return false;
        }
    }
    keep(at, stop);
    at = stop;
    return true;
}

// Consumes what it can of [at, end) in the current state; false when the text is malformed.
bool JsonMemberStream::step(const char*& at, const char* end) {
    // False when the piece ran out; the cases then return true with the state unchanged, and the
    // next piece carries on there.
    const auto skipSpace = [&] {
        while (at < end && isJsonSpace(*at))
            ++at;
        return at < end;
    };
    switch (state_) {
        case State::beforeRoot:
            if (!skipSpace())
                return true;
            if (*at != '{')
                return fail(Failure::notAnObject);
            ++at;
            state_ = State::beforeKey;
            firstMember_ = true;
            return true;

        case State::beforeKey:
            if (!skipSpace())
                return true;
            // A closing brace is accepted only before the first member, so {} passes but {"a":1,}
            // fails.
            if (*at == '}' && firstMember_) {
                ++at;
                state_ = State::afterRoot;
                return true;
            }
            if (*at != '"')
                return fail(Failure::structure);
            ++at;
            key_.clear();
            state_ = State::inKey;
            return true;

        case State::inKey:
        case State::inKeyEscape:
            while (at < end) {
                const char c = *at++;
                // The cast matters where char is signed: bytes of 0x80 and above would be negative
                // and look like control characters.
                if (static_cast<unsigned char>(c) < 0x20)
                    return fail(Failure::controlCharacter);
                // The byte after a backslash is kept without being looked at, so the quote in a\"b
                // does not end the key.
                if (state_ == State::inKeyEscape) {
                    state_ = State::inKey;
                } else if (c == '\\') {
                    state_ = State::inKeyEscape;
                } else if (c == '"') {
                    // Set before keyEnded(), whose failure must be the last word on the state.
                    state_ = State::afterKey;
                    keyEnded();
                    return state_ != State::failed;
                }
                key_ += c;
            }
            return true;

        case State::afterKey:
            if (!skipSpace())
                return true;
            if (*at != ':')
                return fail(Failure::structure);
            ++at;
            state_ = State::beforeValue;
            return true;

        case State::beforeValue: {
            if (!skipSpace())
                return true;
            const char c = *at++;
            firstMember_ = false;
            inElements_ = false;
            // The bracket of an array taken by elements is not gathered, as each element becomes a
            // text of its own. Any other value falls through to startValue() and reaches value()
            // whole.
            if (c == '[' && take_ == JsonMemberSink::Take::elements) {
                state_ = State::arrayStart;
                return true;
            }
            if (c != '"' && c != '{' && c != '[' && !isJsonScalarByte(c))
                return fail(Failure::structure);
            startValue(c);
            return state_ != State::failed;
        }

        case State::arrayStart:
        case State::arrayBeforeElement: {
            if (!skipSpace())
                return true;
            const char c = *at;
            // Accepted only straight after the opening bracket, so [] ends with no element() call
            // and [1,] fails.
            if (c == ']' && state_ == State::arrayStart) {
                ++at;
                sink_.elementsEnd();
                state_ = State::afterValue;
                return true;
            }
            if (c != '"' && c != '{' && c != '[' && !isJsonScalarByte(c))
                return fail(Failure::structure);
            ++at;
            inElements_ = true;
            startValue(c);
            return state_ != State::failed;
        }

        case State::arrayAfterElement:
            if (!skipSpace())
                return true;
            if (*at == ',') {
                ++at;
                state_ = State::arrayBeforeElement;
                return true;
            }
            if (*at == ']') {
                ++at;
                inElements_ = false;
                sink_.elementsEnd();
                state_ = State::afterValue;
                return true;
            }
            return fail(Failure::structure);

        case State::inValue: {
            bool ok = true;
            const bool ended = continueValue(at, end, ok);
            if (!ok || state_ == State::failed)
                return false;  // a skipped value that is not UTF-8 fails in keep()
            // For a scalar the ending byte is still unread here, and the next step checks it as
            // punctuation.
            if (ended)
                deliver();
            return true;
        }

        case State::afterValue:
            if (!skipSpace())
                return true;
            if (*at == ',') {
                ++at;
                state_ = State::beforeKey;
                return true;
            }
            if (*at == '}') {
                ++at;
                state_ = State::afterRoot;
                return true;
            }
            return fail(Failure::structure);

        case State::afterRoot:
            // White space may follow the root object; any other byte makes the text malformed.
            if (skipSpace())
                return fail(Failure::structure);
            return true;

        case State::failed:
            return false;
    }
    return false;
}

}  // namespace orv
