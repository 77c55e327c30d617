#pragma once
// What the files of the demo's monthly package of May 2024 hold, by the
// layout's record tables of 2024.
#include "generators/common/tests/RegistrosArquivo.h"

#include <QString>
#include <map>
#include <optional>

namespace DemoMaio2024 {

using RegistrosArquivo::TRegistros;

// The accounting files of the monthly package, with what the demo's rows of
// May give them.
inline const std::map<QString, TRegistros> kContabeis{
    {QStringLiteral("IDE"), {{"", 8}}},
    // The mayor, the accountant and the internal control with identity cards.
    {QStringLiteral("ORGAO"), {{"10", 10}, {"11", 12}}},
    // The health consortium registered in May, its apportionment paid and
    // its accountability.
    {QStringLiteral("CONSOR"), {{"10", 5}, {"20", 7}, {"30", 15}}},
    // The IPTU estimate raised; the month's collections; the IPTU
    // active-debt payment made twice and reversed.
    {QStringLiteral("PAREC"), {{"10", 8}, {"11", 4}}},
    {QStringLiteral("REC"), {{"10", 7}, {"11", 11}}},
    {QStringLiteral("ARC"), {{"20", 7}, {"21", 11}}},
    // Laws 1.190 and 1.191, decree 0018 with its credit and annulment.
    {QStringLiteral("LAO"), {{"10", 4}, {"11", 6}, {"20", 4}, {"21", 6}}},
    {QStringLiteral("AOC"), {{"10", 4}, {"11", 6}, {"12", 7}, {"13", 4}, {"14", 14}, {"15", 14}}},
    // The movement account opened in May, filled from the collection account
    // and emptied back into it; the month's collections with their revenue
    // detail; the collection account reconciled, the FUNDEB yield of 31 May
    // still open; the cash supplied from the collection account.
    {QStringLiteral("CTB"), {{"10", 14}, {"20", 7}, {"21", 13}, {"22", 9}}},
    {QStringLiteral("CONCIBANC"), {{"10", 5}, {"11", 9}}},
    {QStringLiteral("CAIXA"), {{"10", 4}, {"11", 4}, {"12", 10}}},
    // The advisory's services of May committed, liquidated by the
    // accountant on its invoice and paid by cheque, and the consortium's
    // apportionment liquidated; the advisory and the consortium registered
    // in May.
    {QStringLiteral("EMP"), {{"10", 35}, {"11", 6}, {"12", 5}}},
    {QStringLiteral("LQD"), {{"10", 11}, {"11", 5}}},
    {QStringLiteral("OPS"), {{"10", 8}, {"11", 17}, {"12", 9}}},
    {QStringLiteral("NTF"), {{"10", 21}, {"20", 12}}},
    {QStringLiteral("PESSOA"), {{"10", 6}}},
    // Its unused balance annulled, part of its liquidation annulled and part
    // of its payment returned.
    {QStringLiteral("ANL"), {{"10", 10}, {"11", 7}}},
    {QStringLiteral("ALQ"), {{"10", 13}, {"11", 5}}},
    {QStringLiteral("AOP"), {{"10", 9}, {"11", 16}, {"12", 9}}},
    // The servants' INSS withheld and paid over by cheque from the collection
    // account, and the payment of 15 April, made twice, annulled.
    {QStringLiteral("EXT"), {{"20", 11}, {"30", 12}, {"31", 9}}},
    {QStringLiteral("AEX"), {{"10", 9}}},
    // The LRF data of May and the publication of the second two-month
    // report; a twelfth of each expense group's appropriation.
    {QStringLiteral("DCLRF"), {{"10", 22}, {"30", 6}}},
    {QStringLiteral("CRONEM"), {{"10", 5}}},
    // The state debt recognised in May and the INSS agreement, each with
    // its balances.
    {QStringLiteral("DDC"), {{"10", 8}, {"20", 16}}},
    // The consideration on the movement account.
    {QStringLiteral("CONSID"), {{"10", 5}}},
    // The health agreement signed in May and its amendment.
    {QStringLiteral("CONV"), {{"10", 11}, {"11", 6}, {"20", 11}, {"21", 4}}},
    // A payable of 2023 partly cancelled by decree in May.
    {QStringLiteral("RSP"), {{"20", 18}, {"21", 6}}},
    // The administration's car registered in May and its fuel, a product
    // registered in May.
    {QStringLiteral("CVC"), {{"10", 17}, {"20", 13}}},
    {QStringLiteral("ITEM"), {{"10", 6}}},
    // The APAE's agreement granted in May with its amendment; its first
    // instalment is June's.
    {QStringLiteral("CONGE"), {{"10", 21}, {"20", 11}}},
};

// The accounting files whose May holds only the empty-file record.
inline const std::map<QString, const char*> kVazios{
    // Always the empty-file record in 2024.
    {QStringLiteral("CUTE"), "the single treasury account is never sent"},
    {QStringLiteral("OBELAC"), "the system keeps no such write-offs"},
    {QStringLiteral("AOB"), "the system keeps no such write-offs"},
    {QStringLiteral("TCE"), "the special account takings are never sent"},
    // December's files.
    {QStringLiteral("IDERP"), "the payables are inscribed in December"},
    {QStringLiteral("PARPPS"), "the pension fund's actuarial projection goes in December"},
    {QStringLiteral("METAREAL"), "the city hall's physical targets go in December"},
    // The pension fund's own file.
    {QStringLiteral("DIPR"), "only the pension fund sends its statement"},
};

// The procurement files of the monthly package (and the identification,
// persons and items they feed), with what the demo's procurement rows of
// May give them.
inline const std::map<QString, TRegistros> kLicitacao{
    {QStringLiteral("IDE"), {{"", 8}}},
    // Decree 21/2024 regulating the auction ratified in May.
    {QStringLiteral("REGLIC"), {{"10", 6}}},
    // The auction's notice, its two items with their quotation and the
    // office supplies' appropriation.
    {QStringLiteral("ABERLIC"), {{"10", 42}, {"12", 7}, {"14", 12}, {"16", 14}}},
    // The responsibles of phases 1 to 8 and the auctioneer and member of
    // the commission.
    {QStringLiteral("RESPLIC"), {{"10", 7}, {"20", 15}}},
    {QStringLiteral("PARTLIC"), {{"10", 7}}},
    // The winner with its activity and certificates, its two partners.
    {QStringLiteral("HABLIC"), {{"10", 27}, {"11", 9}}},
    // The winner's final prices of both items and the session's judgement.
    {QStringLiteral("JULGLIC"), {{"10", 11}, {"40", 8}}},
    {QStringLiteral("HOMOLIC"), {{"10", 11}, {"40", 7}}},
    {QStringLiteral("PARELIC"), {{"10", 8}}},
    // The adhesion to the lamps' registry: its item, quotation and supplier.
    {QStringLiteral("REGADESAO"), {{"10", 23}, {"12", 7}, {"14", 10}, {"20", 12}}},
    // The waiver for the booklets: item, responsible, quotation,
    // appropriation and the supplier with its three certificates.
    {QStringLiteral("DISPENSA"), {{"10", 18}, {"12", 8}, {"14", 8}, {"15", 10}, {"16", 15}, {"17", 23}}},
    // Contract 0005/24 with its items, appropriation and representative,
    // and its amendment of 28 May.
    {QStringLiteral("CONTRATOS"), {{"10", 37}, {"11", 11}, {"12", 11}, {"13", 6}, {"20", 21}}},
    // The companies and partners registered in May and the waiver's
    // supplier, registered in June but cited by the waiver.
    {QStringLiteral("PESSOA"), {{"10", 6}}},
    // The lamp and the printing registered in May; paper and pens went in
    // March's package.
    {QStringLiteral("ITEM"), {{"10", 6}}},
};

// What a file of the package holds: its records, or the empty-file record
// where the accounting tables say so; nothing for a file they do not name.
inline std::optional<TRegistros> Esperado(const QString& codigo)
{
    if (kContabeis.count(codigo))
        return kContabeis.at(codigo);
    if (kLicitacao.count(codigo))
        return kLicitacao.at(codigo);
    if (kVazios.count(codigo))
        return TRegistros{{"99", 1}};
    return std::nullopt;
}

} // namespace DemoMaio2024
