#pragma once
// Little-endian writing and checked reading of the program's own blocks in a project file. A
// reader is handed untrusted bytes: any read past the end calls its damaged() function, which
// throws the caller's message.
#include <QByteArray>
#include <QtEndian>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

class TByteWriter {
public:
    template <class T> void put(T value)
    {
        std::array<char, sizeof(T)> bytes;
        qToLittleEndian(value, bytes.data());
        Out.append(bytes.data(), bytes.size());
    }
    void put(double value) { put(std::bit_cast<uint64_t>(value)); }
    QByteArray Out;
};

class TByteReader {
public:
    using TDamaged = void (*)();
    TByteReader(const QByteArray& in, TDamaged damaged) : in_(in), damaged_(damaged) {}
    template <class T> T get()
    {
        need(sizeof(T));
        const T value = qFromLittleEndian<T>(in_.constData() + at_);
        at_ += sizeof(T);
        return value;
    }
    double getDouble() { return std::bit_cast<double>(get<uint64_t>()); }
    // The next n bytes, passed over; valid as long as the input is.
    const char* pass(qsizetype n)
    {
        need(n);
        const char* part = in_.constData() + at_;
        at_ += n;
        return part;
    }
    QByteArray take(qsizetype n)
    {
        const char* part = pass(n);
        return QByteArray(part, n);
    }
    void skipTo(qsizetype at)
    {
        if (at < at_ || at > in_.size())
            damaged();
        at_ = at;
    }
    qsizetype at() const { return at_; }
    bool atEnd() const { return at_ == in_.size(); }
    [[noreturn]] void damaged() const
    {
        damaged_();
        std::abort(); // damaged_ always throws
    }

private:
    void need(qsizetype n) const
    {
        if (n < 0 || n > in_.size() - at_)
            damaged();
    }
    const QByteArray& in_;
    qsizetype at_ = 0;
    TDamaged damaged_;
};
