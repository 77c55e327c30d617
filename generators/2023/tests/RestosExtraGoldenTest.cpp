// The 2023 monthly files of the unpaid commitments of earlier exercises and
// of the extra-budget items against their golden files, each run as a run
// runs it: the type's preparatory writes first, then the writer. AEX's
// records are the other years' (generators/anos). The preparations' own writes are
// checked in the database after them.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "platform/testkit/Printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace RestosExtraGoldenTest2023_ {

// The monthly type's preparations, in order, as the run calls them.
void Preparar(TModuloGerador& dm)
{
    for (const TEscreveArquivo& p : dm.perfil().tipo(TdmGera2023::tAM)->preparacoes)
        p(dm);
}

QString Texto(const QString& sql, const Variant& chave)
{
    const Variant v = DM->Conexao.ExecSQLScalar(sql, {chave});
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

const TCasoMes kCasos[] = {
    // January: balances per old source and CO code, their reclassification
    // per creditor and kind, the 2012 creditor, a cancellation; no
    // commitment of the entity in the table.
    {"AM", "RSP", "janeiro", "01"},
    {"AM", "RSP", "janeiro_sem_restos", "01"},
    // Two creditors' balances of one kind, one without old source.
    {"AM", "RSP", "janeiro_sem_fonte_anterior", "01"},
    // May's cancellations, their checks and the CO code of the copied old
    // source; a month without any; cancellations of commitments the table
    // lacks only.
    {"AM", "RSP", "cancelamentos", "05"},
    {"AM", "RSP", "sem_cancelamento", "02"},
    {"AM", "RSP", "cancelamento_fora_da_tabela", "05"},
    // No annulment, an order paid without apportionment reported in the
    // year's words.
    {"AM", "AEX", "sem_anulacao", "05"},
    // January's balances out of the old source and into the converted one,
    // a payment of an earlier exercise's commitment under the old source; May's
    // balances, payments and checks; an item without balance nor movement.
    {"AM", "EXT", "janeiro", "01"},
    {"AM", "EXT", "maio", "05"},
    {"AM", "EXT", "sem_saldo", "06"},
    // May's classification of blank court code registered under "2": its
    // payment of a commitment without supplier goes out, the creditor logged.
    {"AM", "EXT", "codigo_registrado", "05"},
    // The transfers of a body neither city hall nor chamber: natures by sign.
    {"AM", "EXT", "fundo_previdencia", "05", 3, "05"},
};

struct ArquivosRestosExtra2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosRestosExtra2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, c, {}, nullptr, &Preparar);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosRestosExtra2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The file's item on the check list unticked: a preparation of that file
// then writes nothing.
void Desmarcar(TModuloGerador& dm, const char* codigo)
{
    auto* lista = dynamic_cast<TelaGravador_::CheckList*>(dm.tela.checkTXT);
    ASSERT_NE(lista, nullptr);
    for (qsizetype i = 0; i < lista->itens.size(); ++i)
        if (lista->itens[i].mid(5).startsWith(QLatin1String(codigo)))
            lista->marcados[size_t(i)] = false;
}

// The cancellations of the entity that lack an old source take their
// commitment's; a cancellation without its year, one whose commitment has
// none, the chamber's and the balances themselves are left as they are;
// nothing changes when the file is not written.
TEST(FonteAnteriorRestos2023, CancellationsTakeTheirCommitmentsOldSource)
{
    for (const bool marcado : {true, false}) {
        QStringList depois;
        ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, {"AM", "RSP", "cancelamentos", "05"}, {}, nullptr,
                             [&](TModuloGerador& dm) {
                                 if (!marcado)
                                     Desmarcar(dm, "RSP");
                                 Preparar(dm);
                                 for (const int pkemp : {710, 712, 713, 716, 700, 701})
                                     depois << Texto(QStringLiteral("SELECT FONTE_TCE_ANT FROM DESPES WHERE PKEMP = :PKEMP"),
                                                     Variant(qint64(pkemp)));
                             });
        const QString copiada = marcado ? QStringLiteral("01;001") : QStringLiteral("<null>");
        EXPECT_EQ(depois, (QStringList{copiada, QStringLiteral("<null>"), QStringLiteral("<null>"),
                                       QStringLiteral("<null>"), QStringLiteral("01;001"), QStringLiteral("01;000")}))
            << (marcado ? "ticked" : "unticked");
    }
}

struct TFontesExtra {
    // The case's name.
    const char* caso;
    const char* mes;
    // After the preparation, an item of the entity (101), the chamber's
    // (201), an expense line on an item (601), the chamber's (611), one on
    // none (30), a revenue line on an item (501) and one on none (10).
    QStringList esperadas;
    // The file's item ticked.
    bool marcado = true;
};

QString Fontes(const char* tabela, const char* chave, int valor)
{
    const QString t = QString::fromLatin1(tabela);
    const bool extra = t == QLatin1String("EXTRA");
    return Texto(QStringLiteral("SELECT FONINDUSO || FONGRUPO || FONCODIGO || '/' || COALESCE(FONTE_STN, '-') || '/' || ")
                 + QStringLiteral("COALESCE(VINGRUPO, '-') || '/' || COALESCE(VINCODIGO, '-')")
                 + (extra ? QStringLiteral(" || '/' || COALESCE(FONTE_TCE_ANT, '-')") : QString()) + QStringLiteral(" FROM ")
                 + t + QStringLiteral(" WHERE ") + QString::fromLatin1(chave) + QStringLiteral(" = :CHAVE"),
                 Variant(qint64(valor)));
}

struct FontesExtra2023 : ::testing::TestWithParam<TFontesExtra> {};

// January converts the entity's items and the lines booked on them to
// 1869000, the items keeping "01;000" as the old source; the chamber's and
// the lines on no item are left; another month converts nothing, nor does a
// January run without the file.
TEST_P(FontesExtra2023, JanuaryPassesTheEntitysItemsToTheConvertedSource)
{
    const TFontesExtra& f = GetParam();
    QStringList depois;
    ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, {"AM", "EXT", "janeiro", f.mes}, {}, nullptr,
                         [&](TModuloGerador& dm) {
                             if (!f.marcado)
                                 Desmarcar(dm, "EXT");
                             Preparar(dm);
                             depois << Fontes("EXTRA", "EXTRA", 101) << Fontes("EXTRA", "EXTRA", 201)
                                    << Fontes("DESDIS", "FICHA", 601) << Fontes("DESDIS", "FICHA", 611)
                                    << Fontes("DESDIS", "FICHA", 30) << Fontes("RECDIS", "FICHA", 501)
                                    << Fontes("RECDIS", "FICHA", 10);
                         });
    EXPECT_EQ(depois, f.esperadas);
}

const QStringList kConvertidas{QStringLiteral("1869000/1.869/000/000/01;000"), QStringLiteral("1500000/-/-/-/-"),
                               QStringLiteral("1869000/1.869/000/000"),         QStringLiteral("1500000/-/-/-"),
                               QStringLiteral("1500000/-/-/-"),                 QStringLiteral("1869000/1.869/000/000"),
                               QStringLiteral("1500000/-/-/-")};
const QStringList kComoEram{QStringLiteral("1500000/1.500/001/001/-"), QStringLiteral("1500000/-/-/-/-"),
                            QStringLiteral("1500000/1.500/001/001"),   QStringLiteral("1500000/-/-/-"),
                            QStringLiteral("1500000/-/-/-"),           QStringLiteral("1500000/1.500/-/001"),
                            QStringLiteral("1500000/-/-/-")};

INSTANTIATE_TEST_SUITE_P(AM, FontesExtra2023,
                         ::testing::Values(TFontesExtra{"janeiro", "01", kConvertidas},
                                           TFontesExtra{"fevereiro", "02", kComoEram},
                                           TFontesExtra{"janeiro_desmarcado", "01", kComoEram, false}),
                         [](const auto& info) { return std::string(info.param.caso); });

// Once every item keeps an old source, January converts nothing more.
TEST(FontesExtraConvertidas2023, AJanuaryWhoseItemsAllKeepAnOldSourceConvertsNothing)
{
    QString depois;
    ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, {"AM", "EXT", "janeiro", "01"}, {}, nullptr,
                         [&](TModuloGerador& dm) {
                             Preparar(dm);
                             DM->Conexao.ExecSQL(QStringLiteral("UPDATE EXTRA SET FONGRUPO = '500' WHERE EXTRA = 101"));
                             Preparar(dm);
                             depois = Fontes("EXTRA", "EXTRA", 101);
                         });
    EXPECT_EQ(depois, QStringLiteral("1500000/1.869/000/000/01;000"));
}

} // namespace RestosExtraGoldenTest2023_
