// Records: 10 (the expenditure line, the year's table), registro11 (its
// funding source).
#include "generators/common/arquivos/IP/DSP/EscritorDSP.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace EscritorDSP {

namespace {

using CamposCds::campo;
using CamposCds::valor;

} // namespace

QString SQL_Natureza(const QString& alias)
{
    const QString c = alias + QStringLiteral(".CATEC");
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR 1) || SUBSTRING(%1 FROM 3 FOR 1) || SUBSTRING(%1 FROM 5 FOR 2) "
                          "|| SUBSTRING(%1 FROM 8 FOR 2)")
        .arg(c);
}

namespace {

// The expenditure key of the appropriation DS before its nature.
const QString kChave = QStringLiteral("DS.PODER || DS.ORGAO || DS.UNIDADE || DS.FUNCAO || DS.SUBFUNCAO || "
                                      "DS.PROGRAMA || DS.PROJATIV || ");

// A funding source of the line: the current row of CdsAux1.
void registro11(TModuloGerador& dm, const TTabelas& tabelas)
{
    // A source of fewer than seven characters is only logged; its record is written all the same.
    if (campo(dm.CdsAux1, "CODFONTERECURSOS").size() < 7)
        dm.Gravar_Log({QStringLiteral("FONTE DE RECURSO"), QStringLiteral("O CODIGO INFORMADO É INVÁLIDO."),
                       QStringLiteral("INFORMAR EM: CONFIGURAÇÕES - FONTE DE RECURSOS."), false});
    dm.Gravar_Linha(Formata_Registro(tabelas.registro11, TValores{dm}), true);
}

} // namespace

// Rebuilds the numbers that serve as expenditure codes and stores them in the appropriations. It
// must run before Abrir_Consultas, which reads COD_RELACIONAMENTO_TCE as the code of both records.
void Renumerar(TModuloGerador& dm)
{
    // The benchmark's meter tells these writes apart from the file's reads.
    const TMedicao medicao(dm.medidor, IMedidorFases::TFase::Formatacao, "Renumerar_Despesas_IP");
    // The keys are numbered again 1, 2, 3 ... in ascending order and every
    // appropriation takes its key's number; all of it or nothing. A key
    // with a missing part numbers nothing (it could never be matched).
    const QString chave = kChave + SQL_Natureza(QStringLiteral("TC"));
    // Finds the nature through the appropriation's five classification parts; FIRST 1 keeps the
    // subquery to a single value when several TABCATEC rows share them.
    const QString naturezaPartes = QStringLiteral("(SELECT FIRST 1 ") + SQL_Natureza(QStringLiteral("TP"))
                                   + QStringLiteral(" FROM TABCATEC TP WHERE TP.CATEGORIA = DS.CATEGORIA "
                                                    "AND TP.GRUPO = DS.GRUPO AND TP.MODALIDADE = DS.MODALIDADE "
                                                    "AND TP.ELEMENTO = DS.ELEMENTO AND TP.DESDOBRO = DS.DESDOBRO)");
    // MIN likewise yields one value, and null when no key matches, so such an appropriation ends
    // up without a number.
    const QString numero = QStringLiteral("(SELECT MIN(R.COD) FROM RELACIONAMENTO_TCE_I R WHERE R.DESPESA = ") + kChave
                           + naturezaPartes + QStringLiteral(")");
    // Concatenating a null gives null, so a key lacking any part, or whose class the left join
    // doesn't find, is dropped by the final test. The text ends inside its WHERE on alias K, which
    // lets the INSERT below add a further AND.
    const QString chaves = QStringLiteral("(SELECT DISTINCT ") + chave
                           + QStringLiteral(" AS DESPESA FROM DESORC DS LEFT JOIN TABCATEC TC ON TC.PK_TABCATEC = "
                                            "DS.FK_TABCATEC) K WHERE K.DESPESA IS NOT NULL");
    // The order is fixed: stale keys go, the numbers are inserted, then the appropriations take
    // them. With keys A and C numbered 1 and 2, a new key B makes the counts differ (2 against 3),
    // so all are deleted and A, B, C become 1, 2, 3, and C's appropriations move from 2 to 3. If
    // nothing was deleted, every key is still there and the INSERT adds none.
    dm.Executar_Reparo({
        // A numbering that is already the keys' is not written again: the
        // rows go only when their count or one key's number differs.
        {QStringLiteral("DELETE FROM RELACIONAMENTO_TCE_I WHERE DESPESA IS NOT NULL AND ("
                        "(SELECT COUNT(*) FROM RELACIONAMENTO_TCE_I E WHERE E.DESPESA IS NOT NULL) <> "
                        "(SELECT COUNT(*) FROM ")
             + chaves
             + QStringLiteral(") OR EXISTS (SELECT 1 FROM (SELECT ROW_NUMBER() OVER (ORDER BY K.DESPESA) AS COD, "
                              "K.DESPESA FROM ")
             + chaves
             + QStringLiteral(") N WHERE NOT EXISTS (SELECT 1 FROM RELACIONAMENTO_TCE_I E "
                              "WHERE E.DESPESA = N.DESPESA AND E.COD = N.COD)))"),
         {}},
        {QStringLiteral("INSERT INTO RELACIONAMENTO_TCE_I (COD, DESPESA) "
                        "SELECT ROW_NUMBER() OVER (ORDER BY K.DESPESA), K.DESPESA FROM ")
             + chaves
             + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM RELACIONAMENTO_TCE_I R WHERE R.DESPESA = K.DESPESA)"),
         {}},
        // An appropriation whose number stays is not written again: no new
        // version of the row for every run.
        {QStringLiteral("UPDATE DESORC DS SET DS.COD_RELACIONAMENTO_TCE = ") + numero
             + QStringLiteral(" WHERE DS.COD_RELACIONAMENTO_TCE IS DISTINCT FROM ") + numero,
         {}},
    });
}

namespace Campos10 {
QString tipo(const TValores&) { return QStringLiteral("10"); }
// The same number as codDespesa of record 11, which is what ties the sources to their line.
QString codigo(const TValores& v) { return campo(v.dm.CdsAux, "CODDESPESA"); }
// The body's court code as an integer ("00" when it has none).
QString orgao(const TValores& v) { return QString::number(Somente_Numeros(campo(v.dm.CdsAux, "CODIGOORGAO")).toLongLong()); }
QString unidade(const TValores& v) { return campo(v.dm.CdsAux, "CODUNIDADE"); }
QString funcao(const TValores& v) { return campo(v.dm.CdsAux, "CODFUNCAO"); }
QString subfuncao(const TValores& v) { return campo(v.dm.CdsAux, "CODSUBFUNCAO"); }
QString programa(const TValores& v) { return campo(v.dm.CdsAux, "CODPROGRAMA"); }
QString acao(const TValores& v) { return campo(v.dm.CdsAux, "IDACAO"); }
// A single blank, as the lines carry no sub-action.
QString subAcao(const TValores&) { return QStringLiteral(" "); }
QString naturezaDespesa(const TValores& v) { return campo(v.dm.CdsAux, "NATUREZADESPESA"); }
QString total(const TValores& v) { return valor(v.dm.CdsAux, "VLTOTALRECURSO"); }
} // namespace Campos10

namespace Campos11 {
QString tipo(const TValores&) { return QStringLiteral("11"); }
QString codigo(const TValores& v) { return campo(v.dm.CdsAux1, "CODDESPESA1"); }
QString fonte(const TValores& v) { return campo(v.dm.CdsAux1, "CODFONTERECURSOS"); }
QString valorFonte(const TValores& v) { return valor(v.dm.CdsAux1, "VALORFONTE"); }
} // namespace Campos11

// The seven-digit form of record 11. The table is built on the first call, so other static tables
// can copy it during program start whatever the order of initialisation.
const TTabelaCampos<TValores>& Registro11()
{
    using namespace Campos11;
    static const TTabelaCampos<TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo},
        {.nome = "codDespesa", .tipo = u"ST", .tamanho = 15, .valor = codigo},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 7, .valor = fonte},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = valorFonte},
    };
    return t;
}

std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    const QString dsp = QStringLiteral("DSP");
    // The leading :: picks the global function that describes one table, rather than this one,
    // which takes the pair.
    return {::Descrever(dsp, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(dsp, QStringLiteral("11"), tabelas.registro11)};
}

// The query using this must name the appropriation DS and the unit TU. A unit that the left join
// doesn't find falls back too: body "02" and unit "001" give "020001".
QString SQL_Unidade()
{
    // An empty unit court code is no code: the units' file registers that
    // unit under its body, "0" and unit, and so every file names it.
    return QStringLiteral("COALESCE(NULLIF(TRIM(TU.CODTCE), ''), DS.ORGAO || '0' || DS.UNIDADE)");
}

// Joins six columns of the row into one comparable text. The 0x1f after each part keeps "1", "23"
// apart from "12", "3", and 0x1e stands for null so that it differs from an empty text.
QString Chave_Linha(TClientDataSet& cds)
{
    QString r;
    for (const char* nome : {"CODDESPESA", "CODFUNCAO", "CODSUBFUNCAO", "CODPROGRAMA", "IDACAO", "CODUNIDADE"}) {
        const TField& f = cds.FieldByName(QString::fromLatin1(nome));
        r += f.IsNull() ? QString(QChar(0x1e)) : CamposCds::comoComparado(f.AsString());
        r += QChar(0x1f);
    }
    return r;
}

void Abrir_Consultas(TModuloGerador& dm)
{
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("DS"), false);
    // One row per code and classification, with the appropriations summed and a null DOTAC counted
    // as zero. The left joins keep an appropriation whose class, entity or unit is not registered,
    // so its amount is not lost from the file.
    dm.Abrir_Consulta(QStringLiteral("SELECT DS.COD_RELACIONAMENTO_TCE AS CODDESPESA, TE.CODAUDESP AS CODIGOORGAO, ")
                          + SQL_Unidade()
                          + QStringLiteral(" AS CODUNIDADE, DS.FUNCAO AS CODFUNCAO, DS.SUBFUNCAO AS CODSUBFUNCAO, "
                                           "DS.PROGRAMA AS CODPROGRAMA, DS.PROJATIV AS IDACAO, ")
                          + SQL_Natureza(QStringLiteral("TC"))
                          + QStringLiteral(" AS NATUREZADESPESA, SUM(COALESCE(DS.DOTAC, 0)) AS VLTOTALRECURSO "
                                           "FROM DESORC DS "
                                           "LEFT JOIN TABCATEC TC ON TC.PK_TABCATEC = DS.FK_TABCATEC "
                                           "LEFT JOIN TABEMPRESA TE ON TE.EMPRESA = DS.EMPRESA "
                                           "LEFT JOIN RELACIONAMENTO_TCE_I R ON R.COD = DS.COD_RELACIONAMENTO_TCE "
                                           "AND R.DESPESA IS NOT NULL "
                                           "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DS.PODER || DS.ORGAO || DS.UNIDADE "
                                           "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"),
                      dm.CdsAux);
    // The sources of all the lines are read at once, summed per code and source; the order makes
    // each line's sources come out ascending.
    dm.Abrir_Consulta(QStringLiteral("SELECT DS.COD_RELACIONAMENTO_TCE AS CODDESPESA1, ") + fonte
                          + QStringLiteral(" AS CODFONTERECURSOS, SUM(COALESCE(DS.DOTAC, 0)) AS VALORFONTE "
                                           "FROM DESORC DS GROUP BY 1, 2 ORDER BY 1, 2"),
                      dm.CdsAux1);
}

// Checks the classification, renumbers, and only then reads, so that the records carry the new
// codes.
void Gerar(TModuloGerador& dm, const TTabelas& tabelas)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Funcional_Programatica();
    Renumerar(dm);

    Abrir_Consultas(dm);
    // Groups the rows of CdsAux1 by code, so each line finds its sources without another query.
    // The record numbers it returns are positions in CdsAux1, which therefore has to stay open and
    // unchanged until the loop ends.
    const CamposCds::TLinhasPorChave fontes(dm.CdsAux1, [&dm] { return campo(dm.CdsAux1, "CODDESPESA1"); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString codigo = campo(dm.CdsAux, "CODDESPESA");
        dm.Gravar_Linha(Formata_Registro(tabelas.registro10, TValores{dm}), true);
        for (const int recno : fontes.linhas(codigo)) {
            // The Campos11 functions read whatever row CdsAux1 is on, so the cursor must be placed
            // before the record is formatted.
            dm.CdsAux1.setRecNo(recno);
            registro11(dm, tabelas);
        }
        // Moves on only after the sources are written, since record 10 and the lookup both use the
        // current row of CdsAux.
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace EscritorDSP
