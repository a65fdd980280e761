// SPDX-License-Identifier: MIT
#include "log/zeroed_pages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace olvar::log {

namespace {

// Looks for a page of zeros in an SQLite file through a read callback. The header comes first, as
// its page size places every later read; the free list is then walked into a set, and a pass over
// the file in chunks compares each page outside that set with a zero page. The path overload wraps
// a stream in such a callback and runs the same scan.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

struct Header {
    std::uint32_t pageSize = 0;
    std::uint32_t pageCount = 0;
    std::uint32_t firstTrunk = 0;
    std::uint32_t freePages = 0;
};

bool readHeader(const ReadBytes& read, Header& header) {
    std::array<unsigned char, 100> bytes{};
    // A file shorter than the 100-byte header is no database here and ends in false.
    if (read(0, bytes.data(), bytes.size()) != bytes.size()) return false;
    // The length 16 is given because the signature includes its closing NUL.
    if (std::string_view(reinterpret_cast<const char*>(bytes.data()), 16) !=
        std::string_view("SQLite format 3\0", 16))
        return false;
    header.pageSize = (std::uint32_t{bytes[16]} << 8) | bytes[17];
    // 65536 does not fit in the two bytes, so the format stores it as 1.
    if (header.pageSize == 1) header.pageSize = 65536;
    if (header.pageSize < 512 || (header.pageSize & (header.pageSize - 1)) != 0) return false;
    header.pageCount = bigEndian(bytes.data() + 28);
    header.firstTrunk = bigEndian(bytes.data() + 32);
    header.freePages = bigEndian(bytes.data() + 36);
    return true;
}

bool readPage(const ReadBytes& read, const Header& header, std::uint32_t page,
              std::vector<unsigned char>& bytes) {
    bytes.resize(header.pageSize);
    // Pages are numbered from 1, so page must not be 0. The product is taken in 64 bits, as
    // offsets can pass 4 GiB.
    return read(std::uint64_t{page - 1} * header.pageSize, bytes.data(), header.pageSize) ==
           header.pageSize;
}

// The free list: trunk pages, each naming the next trunk and its leaves. A list that runs past
// the free-page count or the file is cut there; what it would have named is then taken as used.
std::unordered_set<std::uint32_t> freePages(const ReadBytes& read, const Header& header) {
    std::unordered_set<std::uint32_t> free;
    std::vector<unsigned char> trunk;
    // A trunk begins with two four-byte numbers, the next trunk and the leaf count; a 4096-byte
    // page leaves 1024 - 2 = 1022 slots.
    const std::uint32_t slots = header.pageSize / 4 - 2;
    for (std::uint32_t page = header.firstTrunk; page >= 2 && page <= header.pageCount &&
                                                 free.size() < header.freePages &&
                                                 !free.contains(page);) {
        if (!readPage(read, header, page, trunk)) break;
        free.insert(page);
        // A damaged count could run past the buffer, so it is held to the slots there are.
        const std::uint32_t leaves = std::min(bigEndian(trunk.data() + 4), slots);
        for (std::uint32_t i = 0; i < leaves; ++i)
            free.insert(bigEndian(trunk.data() + 8 + std::size_t{4} * i));
        page = bigEndian(trunk.data());
    }
    return free;
}

}  // namespace

bool hasZeroedPage(const ReadBytes& read) {
    Header header;
    if (!readHeader(read, header) || header.pageCount < 2) return false;
    const std::unordered_set<std::uint32_t> free = freePages(read, header);
    constexpr std::uint32_t kLockingByte = 0x40000000;
    // With 4096-byte pages this is page 262145.
    const std::uint32_t lockingPage = kLockingByte / header.pageSize + 1;

    constexpr std::uint32_t kPagesARead = 256;
    std::vector<unsigned char> chunk(static_cast<std::size_t>(header.pageSize) * kPagesARead);
    const std::vector<unsigned char> zeros(header.pageSize, 0);
    for (std::uint32_t first = 1; first <= header.pageCount; first += kPagesARead) {
        const std::size_t got =
            read(std::uint64_t{first - 1} * header.pageSize, chunk.data(), chunk.size());
        // A partial page at the end is not compared.
        const auto whole = static_cast<std::uint32_t>(got / header.pageSize);
        for (std::uint32_t i = 0; i < whole && first + i <= header.pageCount; ++i) {
            const std::uint32_t page = first + i;
            if (page == lockingPage || free.contains(page)) continue;
            if (std::memcmp(chunk.data() + static_cast<std::size_t>(i) * header.pageSize,
                            zeros.data(), header.pageSize) == 0)
                return true;
        }
        // A short read means the end of the file, even if the header counts more pages.
        if (whole < kPagesARead) break;
    }
    return false;
}

bool hasZeroedPage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    return hasZeroedPage([&in](std::uint64_t offset, unsigned char* bytes, std::size_t count) {
        // A read that ran past the end leaves the stream failed, and later seeks would fail too.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
        return static_cast<std::size_t>(in.gcount());
    });
}

}  // namespace olvar::log
