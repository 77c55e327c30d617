// What the revenue files of the monthly package share in every year that
// sends them: the month's postings per nature and per funding source, the
// collected revenue's records, the deduction's code and the documents a
// revenue detail must carry.
#include "generators/common/modulo/TModuloReceitas.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace TModuloReceitas_ {

// The part of a contract code before its first "/" (all of it when it has
// none or begins with one), as an SQL expression.
QString antesDaBarra(const QString& coluna)
{
    // '12/2023' has its slash in position 3 and gives '12'; '/2023' has it in position 1 and stays
    // whole, as does a code without a slash. The column is repeated four times in the text, so a
    // longer expression passed in is repeated as often.
    return QStringLiteral("CASE WHEN POSITION('/' IN ") + coluna + QStringLiteral(") > 1 THEN SUBSTRING(") + coluna
           + QStringLiteral(" FROM 1 FOR POSITION('/' IN ") + coluna + QStringLiteral(") - 1) ELSE ") + coluna
           + QStringLiteral(" END");
}

} // namespace TModuloReceitas_

QString TModuloReceitas::SQL_Numero_Convenio(const QString& alias)
{
    // NULLIF turns a blank number into null, so NUMCONV steps in for an empty text as well as for
    // a missing one.
    return QStringLiteral("COALESCE(NULLIF(TRIM(") + alias + QStringLiteral(".NUMCONV_PADRAOTCE), ''), ") + alias
           + QStringLiteral(".NUMCONV)");
}

QString TModuloReceitas::SQL_Numero_Contrato(const QString& alias)
{
    using TModuloReceitas_::antesDaBarra;
    // The number is chosen before it is cut: a blank contrato_xml with contratonum '45/2022' gives
    // '45'.
    const QString numero = QStringLiteral("COALESCE(NULLIF(TRIM(") + alias + QStringLiteral(".contrato_xml), ''), ")
                           + alias + QStringLiteral(".contratonum)");
    // The code of the contract serves only when the chosen number is null or blank, and is cut at
    // its slash in the same way.
    return QStringLiteral("COALESCE(NULLIF(TRIM(") + antesDaBarra(numero) + QStringLiteral("), ''), ")
           + antesDaBarra(alias + QStringLiteral(".codigo")) + QLatin1Char(')');
}

// Joins two SELECTs by UNION ALL: plain revenues, flagged '2', and deductions, flagged '1'. Both
// use the same column text, joins and grouping, so their columns stay aligned. `correcao` picks
// reversals instead of collections and `detalhe` adds the source, document, agreement and contract
// columns. The query expects the parameters of Valores_Receitas_Mes.
QString TModuloReceitas::SQL_Receitas_Mes(bool correcao, bool detalhe, bool deducaoPorFicha, bool agrupar) const
{
    // The collections of the month (REC) or their reversals (ARC): a plain
    // revenue collects with a positive amount, a deduction with a negative one.
    const QString fonte = SQL_Fonte_Recurso(QStringLiteral("rd"), false);
    // The year's CO codes, constants of its profile.
    QStringList aceitos;
    // The codes go into the SQL as quoted text rather than as parameters, which is acceptable only
    // because they come from the profile and not from input.
    for (const QString& co : perfil().cosReceita)
        aceitos << QLatin1Char('\'') + co + QLatin1Char('\'');
    const QString cos = aceitos.join(QStringLiteral(", "));
    // Any column added here must also be counted in the GROUP BY lists below, which go by
    // position: seven columns before the amount without detail, fifteen with it.
    const QString colunas = [&] {
        QString c = QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, "
                                   "CASE WHEN re.regularizacao_repasse = 'S' THEN '1' ELSE '2' END AS regularizacaoRepasse, "
                                   "NULLIF(TRIM(re.ano_repasse), '') AS anoRepasse, "
                                   "CASE re.emenda_parlamentar WHEN 'I' THEN '1' WHEN 'B' THEN '2' WHEN 'C' THEN '4' "
                                   "ELSE '3' END AS tipoEmenda, ");
        if (!detalhe)
            return c;
        // A year without CO codes keeps none (an empty IN list is no SQL).
        const QString co = cos.isEmpty() ? QStringLiteral("CAST('0' AS VARCHAR(4)) AS codCo, ")
                                         : QStringLiteral("CASE WHEN COALESCE(rd.fonro, '0') IN (") + cos
                                               + QStringLiteral(") THEN COALESCE(rd.fonro, '0') ELSE '0' END AS codCo, ");
        // The CASEs without ELSE leave null where the nature or the source does not call for the
        // field, even if the posting is linked to an agreement or a contract. A document type
        // other than '01' and '02' also gives null, which Verificar_Detalhe_Receita logs where the
        // document is required. A source code outside the year's list is reported as '0'.
        return c + fonte + QStringLiteral(" AS codFontRecursos, ") + co
               + QStringLiteral("CASE WHEN (")
               + SQL_Receita_RPPS(QStringLiteral("rto"))
               + QStringLiteral(") THEN CASE f.codtip WHEN '02' THEN '1' WHEN '01' THEN '2' END END AS tipoDocumento, "
                                "CASE WHEN (")
               + SQL_Receita_RPPS(QStringLiteral("rto"))
               + QStringLiteral(") THEN f.audesp_numero END AS nroDocumento, CASE WHEN ")
               + SQL_Fonte_Convenio(QStringLiteral("rd"))
               + QStringLiteral(" THEN ") + SQL_Numero_Convenio(QStringLiteral("cv"))
               + QStringLiteral(" END AS nroConvenio, CASE WHEN ")
               + SQL_Fonte_Convenio(QStringLiteral("rd")) + QStringLiteral(" THEN cv.dtassi END AS dataAssinatura, CASE WHEN ")
               + SQL_Fonte_OperacaoCredito(QStringLiteral("rd")) + QStringLiteral(" THEN ")
               + SQL_Numero_Contrato(QStringLiteral("ct")) + QStringLiteral(" END AS nroContratoOp, CASE WHEN ")
               + SQL_Fonte_OperacaoCredito(QStringLiteral("rd"))
               + QStringLiteral(" THEN ct.dtassi END AS dataAssinaturaOp, ");
    }();
    // Left as postings where an outer level sums them: grouping twice costs a second sort of the month.
    const QString grupo = !agrupar ? QStringLiteral(" ")
                          : detalhe ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 ")
                                    : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ");
    // Goes together with the grouping above: SUM beside plain columns needs the GROUP BY, and
    // without it the amount is the single posting's, which the caller has to sum.
    const QString soma = agrupar ? QStringLiteral("SUM(re.varec)") : QStringLiteral("re.varec");
    // rto is the revenue account that rt names as its origin in the same base; the nature and the
    // RPPS test read it. Being an inner join, it drops a posting whose account has no origin row,
    // while the LEFT JOINs keep those without supplier, agreement or contract. The WHERE opens
    // here, so what each half appends must begin with AND.
    const QString origem = QStringLiteral(" JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db "
                                          "LEFT JOIN desfor f ON f.codif = re.fk_desfor ")
                           + SQL_Da_Base(QStringLiteral("f"))
                           + QStringLiteral(" LEFT JOIN cadconv cv ON cv.pk_cadconv = re.fk_cadconv "
                                            "LEFT JOIN contratos ct ON ct.pk_contratos = re.fk_contratos "
                                            "WHERE rd.empresa = :EMPRESA AND rd.extra = 'N' AND ")
                           + SQL_Lancamento_No_Periodo() + SQL_Da_Base({"re", "rd"});
    // Collections are records 10 and, in detail, 11; reversals are 20 and 21.
    const QString tipo = QLatin1Char('\'')
                         + QLatin1String(correcao ? (detalhe ? "21" : "20") : (detalhe ? "11" : "10"))
                         + QStringLiteral("' AS tipoRegistro, ");
    // The deduction's budget row is found either by its number, ficha, or by its key. The number
    // alone does not tell the bases apart, so the join below adds the base's condition.
    const QString deducao = deducaoPorFicha ? QStringLiteral("ded.ficha = re.fichadeduz")
                                            : QStringLiteral("ded.pk_recdis = re.fk_fichadeduz");
    // The first half reads the account of the posting's own row and leaves out codes beginning
    // with 9, except those with 999. The second takes the account from the deduction's row, ded,
    // while rd still gives the source and the first two characters of codre as the deduction's
    // code. Its sum is negated, so a deduction collected as -30 comes out as 30 and its reversal
    // of 30 as -30: in both halves collections are positive and reversals negative. A posting of
    // zero enters neither. The typed null keeps identDeducao a column of two characters in the
    // union.
    return QStringLiteral("SELECT ") + tipo
           + QStringLiteral("'2' AS deducaoReceita, CAST(NULL AS VARCHAR(2)) AS identDeducao, ") + colunas
           + soma + QStringLiteral(" AS valor "
                                   "FROM receit re "
                            "JOIN recdis rd ON rd.pk_recdis = re.fk_ficha "
                            "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab ")
           + origem + QStringLiteral(" AND (rt.codrenumero NOT LIKE '9%' OR rt.codrenumero LIKE '999%') AND re.varec ")
           + (correcao ? QStringLiteral("< 0") : QStringLiteral("> 0")) + grupo + QStringLiteral(" UNION ALL SELECT ")
           + tipo + QStringLiteral("'1' AS deducaoReceita, SUBSTRING(rd.codre FROM 1 FOR 2) AS identDeducao, ")
           + colunas
           + QLatin1Char('-') + soma + QStringLiteral(" AS valor "
                                                 "FROM receit re "
                            "JOIN recdis rd ON rd.pk_recdis = re.fk_ficha "
                            "JOIN recdis ded ON ")
           + deducao + SQL_Da_Base(QStringLiteral("ded"))
           + QStringLiteral(" JOIN rectab rt ON rt.pk_rectab = ded.fk_rectab ") + origem + QStringLiteral(" AND re.varec ")
           + (correcao ? QStringLiteral("> 0") : QStringLiteral("< 0")) + grupo;
}

QString TModuloReceitas::SQL_Lancamento_No_Periodo()
{
    // The alias re is fixed, so a query using this condition must give the postings that name and
    // bind INICIO and FIM.
    return QStringLiteral("re.dtlan BETWEEN :INICIO AND :FIM AND CAST(re.dtlan AS DATE) BETWEEN :INICIO AND :FIM ");
}

TModuloReceitas::TValores TModuloReceitas::Valores_Receitas_Mes() const
{
    // DataINI and DataFIM are texts in "dd.MM.yyyy"; they are bound as dates so that the
    // comparison does not depend on how the database reads a text.
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
            {QStringLiteral("INICIO"), data(DataINI)},
            {QStringLiteral("FIM"), data(DataFIM)}};
}

void TModuloReceitas::Gravar_Receitas_Arrecadadas(const QString& sqlFontes, const TFonteDaReceita& tambem)
{
    using CamposCds::campo;
    // Both queries receive these values, so `sqlFontes` has to use the same parameter names.
    const TValores periodo = Valores_Receitas_Mes();
    // The outer level sums the transfer and amendment groups away.
    Abrir_Consulta(QStringLiteral("SELECT tipoRegistro, deducaoReceita, identDeducao, naturezaReceita, "
                                  "SUM(valor) AS vlArrecadado FROM (")
                       + SQL_Receitas_Mes(false, false, true, false)
                       + QStringLiteral(") x GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"),
                   CdsAux, periodo);
    // The caller's query must bring the deduction flag, the nature and every column that
    // Verificar_Detalhe_Receita and Linha_Detalhe_Receita read, in the order wanted within a
    // revenue.
    Abrir_Consulta(sqlFontes, CdsAux1, periodo);
    // A revenue's sources looked up by deduction flag and nature, in their order.
    using CamposCds::TLinhasPorChave;
    // One pass over CdsAux1 builds the index, which saves a query per revenue. It yields row
    // numbers, so CdsAux1 must stay open and unchanged until the loop ends. identDeducao is not
    // part of the key: revenues that differ only in it find the same rows, and `tambem`, which
    // gets both datasets, can tell them apart.
    const TLinhasPorChave fontes(CdsAux1, [this] {
        return TLinhasPorChave::chave({campo(CdsAux1, "DEDUCAORECEITA"), campo(CdsAux1, "NATUREZARECEITA")});
    });
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    // The number starts at 1 and is repeated in each detail line, which is how a record 11 points
    // to its record 10.
    int sequencia = 0;
    while (!CdsAux.Eof()) {
        const QString seq = QString::number(++sequencia);
        const QString deducao = campo(CdsAux, "DEDUCAORECEITA");
        const QString ident = campo(CdsAux, "IDENTDEDUCAO");
        const QString natureza = campo(CdsAux, "NATUREZARECEITA");
        Verificar_Codigo_Deducao(deducao, ident);
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                         + Formata_Campo(QStringLiteral("ST"), 15, seq)
                         + Formata_Campo(QStringLiteral("TF"), 2, CodigoSicom)
                         + Formata_Campo(QStringLiteral("TF"), 1, deducao)
                         + Formata_Campo(QStringLiteral("ST"), 2, ident)
                         + Formata_Campo(QStringLiteral("ST"), 8, natureza)
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux, "VLARRECADADO")),
                     true);
        ++Contador;
        // The parts of the key must come in the order used to build the index, flag first and
        // nature second.
        for (const int linha : fontes.linhas(TLinhasPorChave::chave({deducao, natureza}))) {
            // `tambem`, the check and the line all read the current row of CdsAux1, so the move
            // comes first.
            CdsAux1.setRecNo(linha);
            // Without a `tambem` every row found is written; a row it refuses is neither checked
            // nor counted.
            if (tambem && !tambem(CdsAux, CdsAux1))
                continue;
            // Signed as collected.
            Verificar_Detalhe_Receita(QStringLiteral("11"), natureza, CdsAux1);
            Gravar_Linha(Linha_Detalhe_Receita(QStringLiteral("11"), seq, CdsAux1, false), true);
            ++Contador;
        }
        // The loop depends on this call to move CdsAux forward. The detail rows are reached
        // through setRecNo and do not disturb it.
        Proximo_Registro();
    }
    CdsAux1.Close();
}

void TModuloReceitas::Verificar_Codigo_Deducao(const QString& deducao, const QString& ident)
{
    // Only deductions, flag '1', carry a code; plain revenues leave SQL_Receitas_Mes with a null
    // one, and that is no error.
    if (deducao == QLatin1String("1") && ident.trimmed().isEmpty())
        Gravar_Log({QStringLiteral("CÓDIGO DA DEDUÇÃO DA RECEITA DO SICOM-MG"), QStringLiteral("NÃO INFORMADO."),
                    QStringLiteral("INFORMAR EM MÓDULO GERADOR > CONTAS > DEDUÇÕES DA RECEITA."), false});
}

void TModuloReceitas::Verificar_Detalhe_Receita(const QString& registro, const QString& natureza, TClientDataSet& cds)
{
    // A field holding only spaces counts as missing.
    const auto vazio = [&](const char* campo) { return CamposCds::campo(cds, campo).trimmed().isEmpty(); };
    // The record's number goes before the field's name, as in "(11) NÚMERO DO CONVÊNIO OU
    // INSTRUMENTO CONGÊNERE"; the advice joins the place to fill it in and the rule that demands
    // it, parted by a carriage return.
    const auto erro = [&](const QString& campo, const QString& onde, const QString& regra) {
        Gravar_Log({QLatin1Char('(') + registro + QStringLiteral(") ") + campo, QStringLiteral("NÃO INFORMADO."),
                    onde + QLatin1Char('\r') + regra, false});
    };
    const QString fonte = CamposCds::campo(cds, "CODFONTRECURSOS");
    QString regra;
    // The call also fills `regra`, which the messages inside quote; the next test reuses the
    // variable, so each message has to be logged within its own block. This requirement follows
    // the nature, the other two the funding source. They are independent, and one row can log up
    // to six missing fields.
    if (Obrigatorio_Receita_RPPS(natureza, regra)) {
        const QString onde = QStringLiteral("INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONCESSOR.");
        if (vazio("TIPODOCUMENTO"))
            erro(QStringLiteral("TIPO DO DOCUMENTO DO ÓRGÃO CONTRIBUINTE DO RPPS OU DO SERVIDOR LICENCIADO"), onde, regra);
        if (vazio("NRODOCUMENTO"))
            erro(QStringLiteral("NÚMERO DO DOCUMENTO DO ÓRGÃO CONTRIBUINTE DO RPPS OU DO SERVIDOR LICENCIADO"), onde, regra);
    }
    if (Obrigatorio_Fonte_Convenio(fonte, regra)) {
        const QString onde = QStringLiteral("INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONVÊNIO.");
        if (vazio("NROCONVENIO"))
            erro(QStringLiteral("NÚMERO DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), onde, regra);
        if (vazio("DATAASSINATURA"))
            erro(QStringLiteral("DATA DA ASSINATURA DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), onde, regra);
    }
    // These are the columns the query leaves null for any source that is not a credit operation,
    // so the test has to agree with SQL_Fonte_OperacaoCredito.
    if (Obrigatorio_Fonte_OperacaoCredito(fonte, regra)) {
        const QString onde = QStringLiteral("INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONTRATO.");
        if (vazio("NROCONTRATOOP"))
            erro(QStringLiteral("NÚMERO DO CONTRATO DA OPERAÇÃO DE CRÉDITO"), onde, regra);
        if (vazio("DATAASSINATURAOP"))
            erro(QStringLiteral("DATA DA ASSINATURA CONTRATO DA OPERAÇÃO DE CRÉDITO"), onde, regra);
    }
}

QString TModuloReceitas::Linha_Detalhe_Receita(const QString& registro, const QString& sequencia, TClientDataSet& cds,
                                              bool semSinal)
{
    // The fields go out in the order of the record, and `sequencia` must be the one of the
    // revenue's own line. A field that does not apply still takes its place, formatted from an
    // empty text.
    const auto campo = [&](const char* nome) { return CamposCds::campo(cds, nome); };
    QString valor = CamposCds::valor(cds, "VALOR");
    // Reversals come out of SQL_Receitas_Mes negative; dropping the sign from the text writes -150
    // as 150 for a record that wants the bare amount.
    if (semSinal)
        valor.remove(QLatin1Char('-'));
    return Formata_Campo(QStringLiteral("TF"), 2, registro) + Formata_Campo(QStringLiteral("ST"), 15, sequencia)
           + Formata_Campo(QStringLiteral("IN"), 7, campo("CODFONTRECURSOS"))
           + Formata_Campo(QStringLiteral("IN"), 4, campo("CODCO"))
           + Formata_Campo(QStringLiteral("ST"), 1, campo("TIPODOCUMENTO"))
           + Formata_Campo(QStringLiteral("ST"), 14, campo("NRODOCUMENTO"))
           + Formata_Campo(QStringLiteral("ST"), 30, campo("NROCONVENIO"))
           + Formata_Campo(QStringLiteral("DS"), 8, campo("DATAASSINATURA"))
           + Formata_Campo(QStringLiteral("ST"), 30, campo("NROCONTRATOOP"))
           + Formata_Campo(QStringLiteral("DS"), 8, campo("DATAASSINATURAOP"))
           + Formata_Campo(QStringLiteral("VL"), 14, valor);
}
