// The adhesions' walk on 2019's May of two adhesions, through 2019's path
// and 2020's. 2019 sends the winner of a supplier without a document kind as
// kind 3; 2020 sends kind 3 only for kind '03' and leaves any other empty,
// with its log row, the number still the supplier's code. 2020's record 10
// adds the registration kind ('1', no rectification) and the notice's year
// after its number, which 2019's table has not: the case compares its
// record 10 without the notice's year. Its discounts (record 20) are left
// out: 2019's month has no adhesion of its own by the highest discount.
#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"
#include "generators/common/arquivos/AM/REGADESAO/ValoresAdesao.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace AdesoesDoisAnosTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "REGADESAO", .caso = "adesoes", .mes = "05",
                     .anterior = "adesoes_2018.sql"};

QByteArray Sem_Tipo(const char* linha)
{
    return QByteArray("ERRO | REGADESAO | ") + linha + " | (15) TIPO DO DOCUMENTO DO VENCEDOR | NÃO INFORMADO. | ";
}

TEST(AdesoesDoisAnos, CadaAnoNoMesDe2019)
{
    const QStringList de2019 = DoisAnos::Golden("2019", kMaio);
    const QByteArrayList log2019 = DoisAnos::Log_Golden("2019", kMaio);
    const DoisAnos::Caso base{.ano = "2019", .fixtura = "2019", .mes = kMaio,
                              .preparo = DoisAnos::Compras_Liberadas("REGADESAO", "adesoes"),
                              .janela = &DoisAnos::Orgao_Licitacao};
    DoisAnos::Caso c2019 = base, c2020 = base;
    c2019.nome = "2019";
    c2019.linhas = de2019;
    c2019.log = log2019;
    c2020.nome = "2020";
    c2020.ano = "2020";
    // The supplier 813 has no document kind.
    QStringList de2020 = de2019;
    for (QString& l : de2020)
        if (l.startsWith(QLatin1String("10;")))
            l.insert(3, QStringLiteral("1;"));
        else if (l.startsWith(QLatin1String("15;05;")))
            l.replace(QStringLiteral(";3;813;"), QStringLiteral("; ;813;"));
    c2020.linhas = de2020;
    c2020.compara = [](const QStringList& l) { return DoisAnos::Sem_Registro(DoisAnos::Sem_Campo(l, "10", 12), "20"); };
    c2020.log = log2019 + QByteArrayList{Sem_Tipo("8"), Sem_Tipo("9")};
    DoisAnos::Confere({c2019, c2020});
}

} // namespace AdesoesDoisAnosTest_
