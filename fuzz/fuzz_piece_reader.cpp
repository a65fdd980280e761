// SPDX-License-Identifier: MIT
// Cuts arbitrary bytes into pieces and checks that a body put together from the readings of its
// pieces reads as the whole body does: the first byte tells how many cuts, the next ones where.
// The first pieces, put as a head before the rest, read with the rest's reading as the two read
// together, wherever they can be put together so.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "output/result_document.h"
#include "rtf/piece_reader.h"
#include "rtf/plain_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t cuts = data[0] % 8;
    if (size < 1 + cuts) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1 + cuts), size - 1 - cuts);
    olvar::rtf::RtfText body;
    std::size_t at = 0;
    for (std::size_t i = 0; i < cuts; ++i) {
        const std::size_t to = bytes.empty() ? 0 : at + data[1 + i] % (bytes.size() - at + 1);
        body += bytes.substr(at, to - at);
        at = to;
    }
    body += bytes.substr(at);
    // The first cuts / 2 pieces as the head, the others as what follows it.
    olvar::rtf::RtfText head;
    olvar::rtf::RtfText rest;
    head.appendPieces(body, 0, std::min(body.pieceCount(), cuts / 2));
    if (body.pieceCount() > head.pieceCount())
        rest.appendPieces(body, head.pieceCount(), body.pieceCount() - head.pieceCount());
    // One reader read twice, so that the second reading comes from what it kept.
    static olvar::rtf::PieceReader reader(olvar::rtfHeader());
    for (int round = 0; round < 2; ++round) {
        if (reader.plainText(body) != olvar::bodyPlainText(body.rtf())) __builtin_trap();
        if (!(reader.document(body) == olvar::bodyDocument(body.rtf()))) __builtin_trap();
        const auto text = reader.plainTextWithHead(head, olvar::bodyPlainText(rest.rtf()));
        if (text && *text != olvar::bodyPlainText(body.rtf())) __builtin_trap();
        const auto document = reader.documentWithHead(head, olvar::bodyDocument(rest.rtf()));
        if (document && !(*document == olvar::bodyDocument(body.rtf()))) __builtin_trap();
    }
    return 0;
}
