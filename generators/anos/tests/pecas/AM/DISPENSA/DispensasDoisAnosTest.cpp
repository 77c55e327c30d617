// The exemptions' walk on 2022's May of the exemptions (dispensas), through
// 2022's path and 2021's. 2022's record 10 carries the procurement law's
// code (its third field), which 2021's table has not: the case compares
// 2021's record 10 without it. 2022 sends the lote number of the items of
// a lote (13), the quotations (15) and the accredited suppliers (20) always
// empty; 2021 takes it from the item's lote, so the process 52, judged by
// lote 0001, has it there. The log is alike in both years.
#include "generators/common/arquivos/AM/DISPENSA/Dispensas.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace DispensasDoisAnosTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "DISPENSA", .caso = "dispensas", .mes = "05"};

// The lote field of process 52's records 13, 15 and 20 (from 0).
QStringList Lote_Do_Processo_52(QStringList linhas)
{
    const std::pair<const char*, int> campos[] = {{"13", 6}, {"15", 6}, {"20", 9}};
    int mudadas = 0;
    for (QString& l : linhas) {
        QStringList c = l.split(QLatin1Char(';'));
        for (const auto& [registro, campo] : campos)
            if (c.value(0) == QLatin1String(registro) && c.value(4) == QLatin1String("000052")) {
                EXPECT_EQ(c[campo], QStringLiteral(" ")) << l.toStdString();
                c[campo] = QStringLiteral("0001");
                ++mudadas;
            }
        l = c.join(QLatin1Char(';'));
    }
    EXPECT_EQ(mudadas, 4);
    return linhas;
}

TEST(DispensasDoisAnos, CadaAnoNoMesDe2022)
{
    const QStringList de2022 = DoisAnos::Golden("2022", kMaio);
    const DoisAnos::Caso base{.ano = "2022", .fixtura = "2022", .mes = kMaio, .linhas = de2022,
                              .log = DoisAnos::Log_Golden("2022", kMaio), .janela = &DoisAnos::Orgao_Licitacao};
    DoisAnos::Caso c2022 = base, c2021 = base;
    c2022.nome = "2022";
    c2021.nome = "2021";
    c2021.ano = "2021";
    c2021.linhas = Lote_Do_Processo_52(DoisAnos::Sem_Campo(de2022, "10", 2));
    DoisAnos::Confere({c2022, c2021});
}

} // namespace DispensasDoisAnosTest_
