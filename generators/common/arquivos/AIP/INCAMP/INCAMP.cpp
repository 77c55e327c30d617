// 4.03 INCAMP: the actions that the month's laws of the multi-year plan
// included for the entity, each followed by its goals. The actions and goals
// are the plan's own (PPA_ACOES of kind 'IN' under a law whose alterations
// start in the month, less those the plan already had), and the unit of
// measure keeps the court's two characters.
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

#include <QDate>

namespace INCAMP_ {

// The joins and conditions that the actions and their goals share: an action
// included by an earlier law is no inclusion of the month, nor one the plan
// already had (`doPlanoInicial`: the test of PPA_ACOES O, OTP its action).
const char* const kOrigem = "FROM PPA_ACOES AC "
                            "JOIN TABPROJATIV TP ON TP.PK_TABPROJATIV = AC.FK_TABPROJATIV "
                            "JOIN PPA_PROGRAMA PRO ON PRO.CODPROG = AC.CODPROG "
                            "JOIN TABPROGRAMA TABPRO ON TABPRO.PK_TABPROGRAMA = PRO.FK_TABPROGRAMA "
                            "JOIN PPA_CADASTRO CAD ON CAD.CODLEI = AC.CODLEI ";
QString condicao(const QString& doPlanoInicial)
{
    return QStringLiteral("WHERE AC.TIPO_LANC = 'IN' AND AC.EMPRESA = :EMPRESA "
                          "AND CAD.DTINIALT BETWEEN :INICIO AND :FIM "
                          "AND NOT EXISTS (SELECT 1 FROM PPA_ACOES O "
                          "JOIN TABPROJATIV OTP ON OTP.PK_TABPROJATIV = O.FK_TABPROJATIV WHERE ")
           + doPlanoInicial
           + QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM PPA_ACOES O "
                            "JOIN TABPROJATIV OTP ON OTP.PK_TABPROJATIV = O.FK_TABPROJATIV "
                            "JOIN PPA_CADASTRO OC ON OC.CODLEI = O.CODLEI "
                            "WHERE OTP.PROJATIV = TP.PROJATIV AND O.TIPO_LANC = 'IN' AND OC.DTINIALT < :INICIO) ");
}

} // namespace INCAMP_

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const InclusaoAcoes::TTabelas& Escritores::TabelasINCAMP()
{
    using namespace InclusaoAcoes::Campos10;
    static const InclusaoAcoes::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
                {.nome = "possuiSubAcao", .tipo = u"TF", .tamanho = 1, .valor = subAcoes},
                {.nome = "idAcao", .tipo = u"TF", .tamanho = 4, .valor = acao},
                {.nome = "descAcao", .tipo = u"ST", .tamanho = 200, .valor = descricao},
                {.nome = "finalidadeAcao", .tipo = u"ST", .tamanho = 500, .valor = finalidade},
                {.nome = "produto", .tipo = u"ST", .tamanho = 50, .valor = produto},
                {.nome = "unidadeMedida", .tipo = u"ST", .tamanho = 2, .valor = unidadeMedida},
            },
        .registro12 = InclusaoAcoes::Registro12(),
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_INCAMP()
{
    return InclusaoAcoes::Descrever(TabelasINCAMP());
}

InclusaoAcoes::TSelecao Escritores::Selecao_INCAMP(const QString& onde, const TMotorGerador::TValores& valores)
{
    using INCAMP_::kOrigem;
    return {.acoes = QStringLiteral("SELECT DISTINCT TP.PROJATIV AS IDACAO, TP.NOME AS DESCACAO, "
                                    "SUBSTRING(TABPRO.OBJETIVO FROM 1 FOR 500) AS FINALIDADEACAO, "
                                    "SUBSTRING(TP.INDICADOR FROM 1 FOR 50) AS PRODUTO, TP.UNIDADE AS UNIDADEMEDIDA ")
                     + QLatin1String(kOrigem) + onde + QStringLiteral("ORDER BY 1, 2, 3"),
            // An empty unit court code is no code: the units' file registers that
            // unit under its body, "0" and unit, and so every file names it.
            .metas = QStringLiteral("SELECT COALESCE(NULLIF(TRIM(TU.CODTCE), ''), AC.ORGAO || '0' || AC.UNIDADE) AS "
                                    "CODUNIDADESUB, "
                                    "AC.FUNCAO AS CODFUNCAO, AC.SUBFUNCAO AS CODSUBFUNCAO, "
                                    "PRO.PROGRAMA AS CODPROGRAMA, TP.PROJATIV AS IDACAO, "
                                    "SUM(AC.META1) AS METAS1ANO, SUM(AC.META2) AS METAS2ANO, "
                                    "SUM(AC.META3) AS METAS3ANO, SUM(AC.META4) AS METAS4ANO, "
                                    "SUM(AC.ANO1) AS RECURSOS1ANO, SUM(AC.ANO2) AS RECURSOS2ANO, "
                                    "SUM(AC.ANO3) AS RECURSOS3ANO, SUM(AC.ANO4) AS RECURSOS4ANO ")
                     + QLatin1String(kOrigem)
                     + QStringLiteral("LEFT JOIN TABUNIDADE TU ON TU.CODLO = AC.PODER || AC.ORGAO || AC.UNIDADE ")
                     + onde + QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"),
            .valores = valores,
            .tabelas = TabelasINCAMP()};
}

namespace INCAMP_ {

// The month's inclusions of the entity, less the actions the initial plan
// had: `doPlanoInicial` tests a row O of PPA_ACOES, OTP its action, against
// the included row AC and its action TP.
InclusaoAcoes::TSelecao Selecao(TModuloGerador& dm, const QString& doPlanoInicial)
{
    const auto dia = [](const QString& texto) { return QDate::fromString(texto, QStringLiteral("dd.MM.yyyy")); };
    return Escritores::Selecao_INCAMP(condicao(doPlanoInicial),
                                      {{QStringLiteral("INICIO"), Variant(dia(dm.DataINI))},
                                       {QStringLiteral("FIM"), Variant(dia(dm.DataFIM))},
                                       {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
}

} // namespace INCAMP_

void Escritores::GeraAIP_INCAMP(TModuloGerador& dm)
{
    // The plan already had the action: under the including law itself, or
    // under any of its laws where the year's rule says so.
    InclusaoAcoes::Gravar(
        dm, INCAMP_::Selecao(dm, dm.perfil().incampPlanoInicialDaMesmaLei
                                   ? QStringLiteral("OTP.PROJATIV = TP.PROJATIV AND O.CODLEI = AC.CODLEI "
                                                    "AND O.TIPO_LANC = 'NV'")
                                   : QStringLiteral("OTP.PROJATIV = TP.PROJATIV AND O.TIPO_LANC = 'NV'")));
}
