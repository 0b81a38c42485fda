#pragma once

#include <unordered_map>

// The last value a view wrote to each of its controls, by key: writing the same value again is
// skipped without reading the control back. Forget a key when someone else changes its control.
template <typename Value>
class LastWritten {
public:
    // True when value is the last one written under key.
    template <typename Given>
    bool holds(int key, const Given& value) const
    {
        const auto found = values.find(key);
        return found != values.end() && found->second == value;
    }
    template <typename Given>
    void keep(int key, const Given& value)
    {
        values.insert_or_assign(key, Value(value));
    }
    // Keeps value and tells whether it differs from the last one (then the caller writes it).
    template <typename Given>
    bool changes(int key, const Given& value)
    {
        if (holds(key, value))
            return false;
        keep(key, value);
        return true;
    }
    void forget(int key) { values.erase(key); }

private:
    std::unordered_map<int, Value> values;
};
