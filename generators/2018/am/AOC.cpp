// 4.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and each
// account they alter (14). Only the city hall sends them; the alterations
// are the municipality's, of every entity.
// Unlike 2019: one record 14 per account altered, its kind of alteration 1
// (increase) or 2 (reduction) and the amount without sign, the organ the
// sending entity's, no origin code, no record 15; the reductions go under
// the origin of the decree's credits, by the same rule; record 12 keeps the
// kind of alteration when the law's kind is missing.
// Records: Registro14 (record 14), this year's own; records 10, 11 and 13
// the shared AOCFonteTresDigitos', record 12 its line.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <algorithm>

namespace AOC_2018_ {

namespace A = AOCFonteTresDigitos;
using A::TValores;

// The organ is the sending entity's.
QString orgao(const TValores& v) { return v.dm.CodigoSicom; }
QString tipoAlteracao(const TValores& v) { return CamposCds::campo(v.cds, "TIPOALTERACAO"); }

// The credit added's record of the newer layout with the kind of alteration
// after the origin, without the origin code, the amount of either kind.
const TTabelaCampos<TValores>& Registro14()
{
    static const TTabelaCampos<TValores> t = [] {
        TTabelaCampos<TValores> r = Com_Campo(A::Sem_Campo(A::Registro14_Sem_Contrato(), "codOrigem"), "codOrgao", orgao);
        for (TCampo<TValores>& c : r)
            if (QByteArray(c.nome) == "vlAcrescimo")
                c.nome = "vlAcrescimoReducao";
        const auto depois = std::find_if(r.begin(), r.end(), [](const TCampo<TValores>& c) {
            return QByteArray(c.nome) == "origemRecAlteracao";
        });
        r.insert(depois + 1, {.nome = "tipoAlteracao", .tipo = u"TF", .tamanho = 1, .valor = tipoAlteracao});
        return r;
    }();
    return t;
}

// Every non-zero alteration of the month per decree, origin, kind and
// account, a reduction's amount unsigned. A zero alteration changes no
// account: it has no kind to send.
QString sqlContas(const TModuloGerador& dm, const A::TAno& ano)
{
    const QString linhas =
        QStringLiteral("SELECT c.decretonum, ") + ano.origem(true)
        + QStringLiteral(" AS origem, CAST(CASE WHEN ds.valor > 0 THEN '1' ELSE '2' END AS VARCHAR(1)) AS tipoAlteracao, "
                         // An empty unit court code is no code: the units' file registers that
                         // unit under its body, "0" and unit, and so every file names it.
                         "COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade) AS codUnidade, "
                         "dd.funcao AS codFuncao, dd.subfuncao AS codSubfuncao, dd.programa AS codPrograma, "
                         "dd.projativ AS idAcao, "
                         "(SELECT FIRST 1 tc.categoria || tc.grupo || tc.modalidade || tc.elemento "
                         "FROM tabcatec tc WHERE tc.catec = dd.catec) AS naturezaDespesa, ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
        + QStringLiteral(" AS codFonteRecursos, CASE WHEN ds.valor > 0 THEN ds.valor ELSE -ds.valor END AS valor "
                         "FROM desald ds JOIN caddecreto c ON c.pk_caddecreto = ds.fk_decreto "
                         "LEFT JOIN desdis dd ON dd.ficha = ds.ficha "
                         "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                         "WHERE EXTRACT(MONTH FROM ds.dtlan) = :MES AND EXTRACT(YEAR FROM ds.dtlan) = :ANO ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("ds")) + QStringLiteral(" AND ds.valor <> 0");
    return QStringLiteral("SELECT x.decretonum, x.origem, x.tipoAlteracao, x.codUnidade, x.codFuncao, "
                          "x.codSubfuncao, x.codPrograma, x.idAcao, x.naturezaDespesa, x.codFonteRecursos, "
                          "SUM(x.valor) AS valor FROM (")
           + linhas
           + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}

void registroConta(TModuloGerador& dm, const QString& numero, const QString& origemRec)
{
    dm.Gravar_Linha(Formata_Registro(Registro14(), TValores{dm, dm.CdsAux4, numero, origemRec}), true);
}

// A law of a kind other than LAO says no kind of alteration; a law without
// its kind keeps it.
void registro12(TModuloGerador& dm, const QString& numero)
{
    A::Verificar_Tipo_Lei(dm);
    const QString tipoLei = CamposCds::campo(dm.CdsAux2, "TPLEIORIGDECRETO").trimmed();
    const bool semTipo = !tipoLei.isEmpty() && tipoLei != QLatin1String("LAO");
    A::Linha_Registro12(dm, numero, semTipo ? QString() : CamposCds::campo(dm.CdsAux2, "TIPOLEIALTERACAO"));
}

const A::TAno& Ano()
{
    static const A::TAno a{.registro11 = &A::Registro11_Sem_Justificativa(),
                           .registro14 = &Registro14(),
                           .registro10 = &A::Linha_Registro10,
                           .decretos = QString(),
                           .origem = &A::Origem_Recursos_Reabertos_98,
                           .registro12 = &registro12,
                           .sqlCreditos = &sqlContas,
                           .registroCredito = &registroConta};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return A::Descrever(Ano()); }

std::vector<TRegraLida> Regras() { return A::Regras(Ano()); }

void GeraAM_AOC(TModuloGerador& dm) { A::Gravar_Arquivo(dm, Ano()); }

} // namespace AOC_2018_
