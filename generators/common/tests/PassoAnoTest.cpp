// A year's step: two made-up years' writer rows, each record's fields side by
// side and what differs, grouped.
#include "generators/common/perfil/TPassoAno.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace PassoAnoTest_ {

// Distinct value functions: a field of both years with the same one is
// taken alike.
const char kValor[8] = {};
const void* Valor(int i) { return &kValor[i]; }

TDescricaoCampo Campo(const char* nome, const char* forma, int tamanho, int valor = 0)
{
    return {QString::fromLatin1(nome), QString::fromLatin1(forma), tamanho, Valor(valor)};
}

TTabelaRegistro Registro(const char* arquivo, const char* registro, std::vector<TDescricaoCampo> campos)
{
    return {QString::fromLatin1(arquivo), QString::fromLatin1(registro), std::move(campos)};
}

// The older year: EMP 10 with its amounts widened, another body code, a
// field of its own and another value; EMP 11's one amount widened and EMP
// 12 of its own; BO with every amount widened; OPS with another value in
// both records; CVC 10 with four other values and a narrower text; NTF alike;
// CONSOR from tables the newer year has not; AOP written without tables.
std::vector<TArquivoAno> Mais_Velho()
{
    return {
        {QStringLiteral("EMP"),
         {Registro("EMP", "10",
                   {Campo("tipoRegistro", "TF", 2), Campo("a", "ST", 5, 1), Campo("vl1", "VL", 15), Campo("vl2", "VL", 15),
                    Campo("cod", "TF", 2), Campo("extra", "ST", 4), Campo("outro", "TF", 3)}),
          Registro("EMP", "11", {Campo("tipoRegistro", "TF", 2), Campo("vl", "VL", 15)}),
          Registro("EMP", "12", {Campo("tipoRegistro", "TF", 2)})}},
        {QStringLiteral("BO"),
         {Registro("BO", "10", {Campo("tipoRegistro", "TF", 2), Campo("x", "VL", 15), Campo("y", "VL", 15)}),
          Registro("BO", "20", {Campo("tipoRegistro", "TF", 2), Campo("z", "VL", 15)})}},
        {QStringLiteral("OPS"),
         {Registro("OPS", "11", {Campo("tipoRegistro", "TF", 2), Campo("a", "ST", 5, 1)}),
          Registro("OPS", "12", {Campo("tipoRegistro", "TF", 2), Campo("a", "ST", 5, 1)})}},
        {QStringLiteral("CVC"),
         {Registro("CVC", "10",
                   {Campo("a", "ST", 1, 1), Campo("b", "ST", 1, 1), Campo("c", "ST", 1, 1), Campo("d", "ST", 1),
                    Campo("e", "ST", 1, 1), Campo("objeto", "ST", 500)})}},
        {QStringLiteral("NTF"), {Registro("NTF", "10", {Campo("tipoRegistro", "TF", 2), Campo("serie", "ST", 8)})}},
        {QStringLiteral("CONSOR"), {Registro("CONSOR", "10", {Campo("tipoRegistro", "TF", 2)})}},
        {QStringLiteral("AOP"), {}},
    };
}

// The newer year: the same files, EMP 10 with a field of its own; CONSOR
// written without tables, AOP from tables and DIPR, a file the older year
// does not write.
std::vector<TArquivoAno> Mais_Novo()
{
    return {
        {QStringLiteral("EMP"),
         {Registro("EMP", "10",
                   {Campo("tipoRegistro", "TF", 2), Campo("a", "ST", 5, 2), Campo("vl1", "VL", 14), Campo("vl2", "VL", 14),
                    Campo("cod", "TF", 3), Campo("outro", "TF", 3), Campo("velho", "ST", 1)}),
          Registro("EMP", "11", {Campo("tipoRegistro", "TF", 2), Campo("vl", "VL", 14)})}},
        {QStringLiteral("BO"),
         {Registro("BO", "10", {Campo("tipoRegistro", "TF", 2), Campo("x", "VL", 14), Campo("y", "VL", 14)}),
          Registro("BO", "20", {Campo("tipoRegistro", "TF", 2), Campo("z", "VL", 14)})}},
        {QStringLiteral("OPS"),
         {Registro("OPS", "11", {Campo("tipoRegistro", "TF", 2), Campo("a", "ST", 5, 2)}),
          Registro("OPS", "12", {Campo("tipoRegistro", "TF", 2), Campo("a", "ST", 5, 2)})}},
        {QStringLiteral("CVC"),
         {Registro("CVC", "10",
                   {Campo("a", "ST", 1, 2), Campo("b", "ST", 1, 2), Campo("c", "ST", 1, 2), Campo("d", "ST", 1),
                    Campo("e", "ST", 1, 2), Campo("objeto", "ST", 1000)})}},
        {QStringLiteral("NTF"), {Registro("NTF", "10", {Campo("tipoRegistro", "TF", 2), Campo("serie", "ST", 8)})}},
        {QStringLiteral("CONSOR"), {}},
        {QStringLiteral("AOP"), {Registro("AOP", "11", {Campo("tipoRegistro", "TF", 2)})}},
        {QStringLiteral("DIPR"), {Registro("DIPR", "10", {Campo("tipoRegistro", "TF", 2)})}},
    };
}

TEST(PassoAno, WhatDiffersIsOneLinePerChangeWithTheRecordsItAppliesTo)
{
    const TPassoAno passo(QStringLiteral("2031"), Mais_Velho(), QStringLiteral("2032"), Mais_Novo());
    EXPECT_EQ(passo.Diferencas(),
              (QStringList{
                  // Another value is a record's own count, never merged with
                  // another file's (OPS below).
                  QStringLiteral("EMP 10: outro valor em 1 campo (a)"),
                  // Every amount of EMP 10 and of BO; EMP 11's only one takes
                  // the same change; EMP 12 has none, so EMP is not named alone.
                  QStringLiteral("EMP 10, 11; BO: todo VL 14 -> VL 15"),
                  // EMP 10's other TF 3 field stays: the changed one is named.
                  QStringLiteral("EMP 10: campo cod: TF 3 -> TF 2"),
                  QStringLiteral("EMP 10: campo 6 extra: só em 2031 (ST 4)"),
                  QStringLiteral("EMP 10: campo velho: só em 2032 (ST 1)"),
                  QStringLiteral("EMP 12: só em 2031"),
                  QStringLiteral("OPS: outro valor em 1 campo (a)"),
                  // More than three fields: their places.
                  QStringLiteral("CVC 10: outro valor em 4 campos (nº 1-3, 5)"),
                  // One field alone in a change no record makes of several.
                  QStringLiteral("CVC 10: campo objeto: ST 1000 -> ST 500"),
                  QStringLiteral("CONSOR: 2032 grava o arquivo sem tabela"),
                  QStringLiteral("AOP: 2031 grava o arquivo sem tabela"),
                  // A file of one record is named with it.
                  QStringLiteral("DIPR 10: só em 2032"),
              }));
    // Alike years differ in nothing.
    EXPECT_EQ(TPassoAno(QStringLiteral("2031"), Mais_Velho(), QStringLiteral("2032"), Mais_Velho()).Diferencas(),
              QStringList());
}

TEST(PassoAno, EachRecordIsItsFieldsInBothYears)
{
    const QStringList q = TPassoAno(QStringLiteral("2031"), Mais_Velho(), QStringLiteral("2032"), Mais_Novo()).Quadro();
    // EMP 10: each field's place and kind and width in each year, and what
    // differs; the newer year's own field last.
    const QStringList emp10 = {
        QStringLiteral("EMP 10"),
        QStringLiteral("                 2031         2032"),
        QStringLiteral("    campo          nº  forma    nº  forma"),
        QStringLiteral("    tipoRegistro    1  TF 2      1  TF 2"),
        QStringLiteral("    a               2  ST 5      2  ST 5   outro valor"),
        QStringLiteral("    vl1             3  VL 15     3  VL 14  outra forma"),
        QStringLiteral("    vl2             4  VL 15     4  VL 14  outra forma"),
        QStringLiteral("    cod             5  TF 2      5  TF 3   outra forma"),
        QStringLiteral("    extra           6  ST 4      —         só em 2031"),
        QStringLiteral("    outro           7  TF 3      6  TF 3"),
        QStringLiteral("    velho           —            7  ST 1   só em 2032"),
        QString(),
    };
    ASSERT_GE(q.size(), emp10.size());
    EXPECT_EQ(q.mid(0, emp10.size()), emp10);
    // A record alike in both years is named on the last line, without its
    // table; one of one year only: one column.
    EXPECT_FALSE(std::any_of(q.begin(), q.end(), [](const QString& l) { return l.startsWith(QLatin1String("NTF 10")); }));
    EXPECT_EQ(q.last(), QStringLiteral("Iguais em 2031 e 2032: NTF 10"));
    EXPECT_TRUE(q.contains(QStringLiteral("CONSOR 10 (de 2031; 2032 grava o arquivo sem tabela)")));
    EXPECT_TRUE(q.contains(QStringLiteral("AOP 11 (de 2032; 2031 grava o arquivo sem tabela)")));
    EXPECT_TRUE(q.contains(QStringLiteral("EMP 12 (só em 2031)")));
    EXPECT_TRUE(q.contains(QStringLiteral("DIPR 10 (só em 2032)")));
}

// A field written as built, without a width, says so in the table and in
// what differs.
TEST(PassoAno, AFieldWithoutAWidthSaysItHasNone)
{
    const std::vector<TArquivoAno> velho = {
        {QStringLiteral("BALANCETE"), {Registro("BALANCETE", "29", {Campo("fonte", "ST", 0)})}}};
    const std::vector<TArquivoAno> novo = {
        {QStringLiteral("BALANCETE"), {Registro("BALANCETE", "29", {Campo("fonte", "ST", 0), Campo("divida", "ST", 0)})}}};
    const TPassoAno passo(QStringLiteral("2031"), velho, QStringLiteral("2032"), novo);
    EXPECT_EQ(passo.Diferencas(),
              QStringList{QStringLiteral("BALANCETE 29: campo divida: só em 2032 (ST sem tamanho)")});
    EXPECT_TRUE(passo.Quadro().contains(
        QStringLiteral("    divida    —                     2  ST sem tamanho  só em 2032")))
        << passo.Quadro().join(QLatin1Char('\n')).toStdString();
}

} // namespace PassoAnoTest_
