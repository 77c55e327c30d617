// 5.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's.
// Unlike 2025: record 10 has no publication, the incorporated entities are
// not checked, and a reopened credit's origin is the surplus in record 13
// as in its credits added.
// Records: the shared AlteracoesOrcamentarias write them, record 10 from
// this year's table.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/AOC/AlteracoesOrcamentarias.h"

namespace AOC_2024_ {

namespace Campos10 = AlteracoesOrcamentarias::Campos10;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const TTabelaCampos<AlteracoesOrcamentarias::TValoresDecreto>& registro10()
{
    static const TTabelaCampos<AlteracoesOrcamentarias::TValoresDecreto> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
        {.nome = "nroDecreto", .tipo = u"ST", .tamanho = 8, .valor = Campos10::numero},
        {.nome = "dataDecreto", .tipo = u"DS", .tamanho = 8, .valor = Campos10::data},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return AlteracoesOrcamentarias::Descrever(registro10());
}

} // namespace AOC_2024_

void TdmGERA2024::GeraAM_AOC()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    if (FazPrefeitura)
        AlteracoesOrcamentarias::Gravar_Decretos(
            *this, {.decretos = QString(),
                    .numeroLei = QStringLiteral("(SELECT CAST(COALESCE(NULLIF(p.numero, ''), '0') AS BIGINT) "
                                                "FROM pega_numero(a.lei) p)"),
                    .numeroContrato = SQL_Numero_Contrato(QStringLiteral("ct")),
                    .comTipo = [](const QString& tipoLei) {
                        return tipoLei.isEmpty() || tipoLei == QLatin1String("LAO");
                    },
                    .registro10 = AOC_2024_::registro10(),
                    .incorporadas = false,
                    .reabertoComSuperavit = true});
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
