// The month's works contracts as the works package selects and checks them.
#include "generators/common/arquivos/OBRA/ContratosObra.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>
#include <QRegularExpression>

namespace ContratosObra_ {

// A contract number cut before its first "/" (whole when it has none or
// begins with one).
QString Antes_Da_Barra(const QString& x)
{
    // The expression x is pasted in four times, so it has to give the same value each time it is
    // evaluated. '45/2024' has its bar at position 3 and gives '45'; '/2024' has it at 1, fails
    // the > 1 test and stays whole, where cutting it would leave an empty number. A null x makes
    // the test unknown and comes out null through the ELSE, so a COALESCE around it can move on to
    // its next choice.
    return QStringLiteral("CASE WHEN POSITION('/' IN ") + x + QStringLiteral(") > 1 THEN SUBSTRING(") + x
           + QStringLiteral(" FROM 1 FOR POSITION('/' IN ") + x + QStringLiteral(") - 1) ELSE ") + x
           + QStringLiteral(" END");
}

// Every works contract of the entity (:EMPRESA) signed in the month (:INI,
// :FIM), with its process, modality and works; a dispensation carried out
// as works (class 1) is reported elsewhere.
QString Nucleo()
{
    // This is only the WITH clause, ending in its closing bracket: Sql must follow it with a
    // SELECT from OBRAS. The contract number is CONTRATO_XML, else CONTRATONUM, cut at the bar,
    // and when that leaves nothing A.CODIGO cut the same way: an empty CONTRATO_XML with
    // CONTRATONUM '45/2024' gives '45'. The database filters of TU, C, LIC, CL, MA and ML sit in
    // the ON of their LEFT JOINs; moved to the WHERE they would drop the contracts that have no
    // such row. The filter of CO comes last because SQL_Processo_Do_Mes ends inside the WHERE.
    return QStringLiteral("WITH OBRAS AS (SELECT CO.PK_CONTRATOS_OBRA, "
                          // An empty unit court code is no code: the units' file registers that
                          // unit under its body, "0" and unit, and so every file names it.
                          "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), TU.ORGAO || '0' || TU.UNIDADE, A.CODLO_GESTOR) AS "
                          "COD_UNIDADE, "
                          "A.CODIGO AS CONTRATO_KWIM, COALESCE(NULLIF(")
           + Antes_Da_Barra(QStringLiteral("COALESCE(NULLIF(A.CONTRATO_XML, ''), A.CONTRATONUM)"))
           + QStringLiteral(", ''), ") + Antes_Da_Barra(QStringLiteral("A.CODIGO"))
           + QStringLiteral(
               ") AS NRO_CONTRATO, CAST(A.ANO AS VARCHAR(4)) AS EXERCICIO_CONTRATO, C.NUMERO AS NUMOBRA_KWIM, "
               "COALESCE(NULLIF(C.NUMEROTCE, ''), CAST(C.NUMERO AS VARCHAR(20))) AS COD_OBRA, "
               "CL.PROCLIC AS NROPROCESSO_KWIM, CL.EXECUCAO_OBRA, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
               "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
               "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
               "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN C.LOTELIC END AS NROLOTE, ")
           + TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"))
           + QStringLiteral(
               " AS TIPOPROCESSO, CL.ARTIGO_INCISO, "
               "COALESCE(SUBSTRING(A.OBJETO_COMPLETO FROM 1 FOR 500), A.OBJETO, A.OBJETI) AS OBJETO_CONTRATO, "
               "C.PUB_LINK AS LINK_OBRA, A.DTASSI AS DATAASSINATURA, A.VALCON AS VLCONTRATO, "
               "CASE A.TIPOPRAZO_TCE WHEN 'D' THEN '1' WHEN 'M' THEN '2' END AS UNIDADEMEDIDAPRAZOEXECUCAO, "
               "A.PRAZO_TCE AS PRAZOEXECUCAO, A.FK_CODIF, ML.DESCMODLEI "
               "FROM CONTRATOS_OBRA CO "
               "JOIN CONTRATOS A ON A.PK_CONTRATOS = CO.FK_CONTRATOS ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("A"))
           + QStringLiteral("LEFT JOIN CADOBRA C ON C.PK_CADOBRA = CO.FK_CADOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + ContratosObra::SQL_Processo_Do_Mes()
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")) + QStringLiteral(") ");
}

// The contractor of the tender file's record 10: 1 CNPJ, 2 CPF, 3 other.
const char* const kContratada =
    ", CASE WHEN DF.CODTIP = '01' THEN '2' WHEN DF.CODTIP = '02' THEN '1' ELSE '3' END AS TIPODOCUMENTO, "
    "COALESCE(DF.INSMF, DF.ESTRANGEIRO_DOC) AS NRODOCUMENTOCONTRATADA, "
    "CASE WHEN DF.CODTIP = '03' THEN DF.NOME END AS NOMEESTRANGEIRO ";

} // namespace ContratosObra_

namespace ContratosObra {

// The text begins with joins and ends inside an open WHERE, so the caller must already have the
// contract as alias A in its FROM and may add only further conditions after it. A process without
// an execution class counts as '2', which keeps the comparison with '1' false instead of unknown;
// a contract with no process at all therefore passes here, and it is the modality test in Sql,
// unknown on a null description, that leaves it out.
QString SQL_Processo_Do_Mes()
{
    return QStringLiteral("LEFT JOIN TABUNIDADE TU ON TU.CODLO = A.CODLO_GESTOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("TU"))
           + QStringLiteral("LEFT JOIN CADLICITACAO LIC ON LIC.PK_CADLICITACAO = A.FK_CADLICITACAO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("LIC"))
           + QStringLiteral("LEFT JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CL"))
           + QStringLiteral("LEFT JOIN MODLICANO MA ON CL.FK_MODLICANO = MA.PK_MODLICANO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("MA"))
           + QStringLiteral("LEFT JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("ML"))
           + QStringLiteral("WHERE A.TIPOCO = '01' AND A.EMPRESA = :EMPRESA AND A.DTASSI BETWEEN :INI AND :FIM "
                            "AND NOT (ML.DESCMODLEI LIKE '%DISPENSA%' "
                            "AND COALESCE(TRIM(CL.EXECUCAO_OBRA), '2') = '1') ");
}

// The description is pasted in as an SQL expression, not as a value, so it must be a column or
// expression of the query. Record 10 matches by pattern and record 20 by four exact names, and the
// two overlap: 'DISPENSA' satisfies both, so the same contract can come back from both selections.
QString SQL_Modalidades(int registro, const QString& descricao)
{
    // Any number other than 10 takes the record 20 list.
    if (registro != 10)
        return descricao
               + QStringLiteral(" IN ('INEXIGIBILIDADE', 'INEXIGIBILIDADE ELETRÔNICA', 'DISPENSA', "
                                "'DISPENSA ELETRÔNICA')");
    QStringList partes;
    for (const char* m : {"%TOMADA%", "%CONVITE%", "%CONCORRÊNCIA%", "%LEIL%", "%PREGÃO%", "%DISPENSA%"})
        partes << descricao + QStringLiteral(" LIKE '") + QString::fromUtf8(m) + QLatin1Char('\'');
    // The brackets are needed because Sql goes on with AND: it binds tighter than OR, so without
    // them the entity test would apply to the last pattern alone.
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The contDecLicitacao of a record 10 is the process's execution class, or '2' when blank, while a
// record 20 has the fixed '3'. CODOBRA_NEW joins number, exercise and works code with nothing
// between them: contract '45' of '2024' for works '7' gives '4520247'.
QString Sql(TArquivo arquivo, int registro)
{
    using namespace ContratosObra_;
    const bool r10 = registro == 10;
    // Only this combination selects TIPODOCUMENTO, NRODOCUMENTOCONTRATADA and NOMEESTRANGEIRO, so
    // a table that lists those fields belongs to the tender file's record 10. DESFOR is reached by
    // an inner join: a contract whose FK_CODIF finds no row there gives no record 10.
    const bool contratada = arquivo == TArquivo::LICOBRAS && r10;
    // The EXISTS on TABEMPRESA does not refer to the row, so it lets through the whole selection
    // or nothing. For an entity of type 11 the tender file gets its rows and the execution file
    // none; for another entity it is the reverse. Neither generator has to test the entity's type
    // itself.
    return Nucleo()
           + QStringLiteral("SELECT O.*, O.NRO_CONTRATO || O.EXERCICIO_CONTRATO || O.COD_OBRA AS CODOBRA_NEW, ")
           + (r10 ? QStringLiteral("COALESCE(NULLIF(TRIM(O.EXECUCAO_OBRA), ''), '2')") : QStringLiteral("'3'"))
           + QStringLiteral(" AS CONTDECLICITACAO")
           + (contratada ? QString::fromUtf8(kContratada) + QStringLiteral("FROM OBRAS O JOIN DESFOR DF ON "
                                                                           "DF.PK_DESFOR = O.FK_CODIF ")
                               + TModuloGerador::SQL_Da_Base(QStringLiteral("DF"))
                         : QStringLiteral(" FROM OBRAS O "))
           + QStringLiteral("WHERE ") + SQL_Modalidades(registro, QStringLiteral("O.DESCMODLEI"))
           + (arquivo == TArquivo::LICOBRAS ? QStringLiteral(" AND ") : QStringLiteral(" AND NOT "))
           + QStringLiteral("EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = :EMPRESA AND E.TIPO = 11 ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("E")) + QStringLiteral(") ORDER BY O.PK_CONTRATOS_OBRA");
}

TModuloGerador::TValores Valores(const TModuloGerador& dm)
{
    // The run keeps its dates as text, such as 01.03.2024. They are turned into dates here so that
    // BETWEEN compares dates; a text in another format would give an invalid QDate.
    const QString formato = QStringLiteral("dd.MM.yyyy");
    return {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
            {QStringLiteral("INI"), Variant(QDate::fromString(dm.DataINI, formato))},
            {QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, formato))}};
}

// A false return comes before any query is opened, and the generators then leave at once without
// closing the file.
bool Iniciar_Arquivo(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return false;
    dm.Verificar_Ano_Modalidade();
    dm.Verificar_Processo_Licitatorio();
    dm.Verificar_Codigo_Contrato();
    // Both walks add to this one counter and the generators test it at the end to know whether the
    // file got a line, so it must be back at zero before the first walk.
    dm.Contador = 0;
    return true;
}

// Besides serving the record 20 walk, the rows opened here are what the execution file searches
// while it writes record 10, so they must stay open until both walks are done.
void Abrir_Registro_20(TModuloGerador& dm, TArquivo arquivo, const TModuloGerador::TValores& valores)
{
    dm.Abrir_Consulta(Sql(arquivo, 20), dm.CdsAux1, valores);
    // The same key the query orders by, so the walk keeps the contract order, and the one the
    // execution file's Locate looks up.
    dm.CdsAux1.setIndexFieldNames(QStringLiteral("PK_CONTRATOS_OBRA"));
}

// Nothing in the loop calls Next: it ends because Proximo_Registro moves CdsAux on. The callback
// must therefore leave the cursor on its row, or rows would be skipped. A row it refuses by
// returning false still moves the walk on but is not counted.
void Percorrer_Registro_10(TModuloGerador& dm, const TGravar& gravar)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        if (gravar(cds))
            ++dm.Contador;
        dm.Proximo_Registro();
    }
}

void Percorrer_Registro_20(TModuloGerador& dm, const TGravar& gravar)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // First is required: in the execution file the Locate calls made during record 10 have left
    // this cursor on some other row, and starting from there would lose the ones before it.
    for (cds.First(); !cds.Eof(); cds.Next()) {
        if (gravar(cds))
            ++dm.Contador;
        // Progress and messages are handled here, for refused rows too, because this walk advances
        // CdsAux1 itself and does not go through Proximo_Registro.
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

// The checks report and do not decide: nothing is returned, and the callers write the line
// whatever was logged. A row with several blanks gets one log entry for each. The columns are read
// by name, so cds must come from Sql or carry the same column names.
void Verificar(TModuloGerador& dm, TClientDataSet& cds, int registro)
{
    using CamposCds::campo;
    const bool r10 = registro == 10;
    const QString prefixo = r10 ? QStringLiteral("(10) ") : QStringLiteral("(20) ");
    // A column holding only spaces counts as missing.
    const auto branco = [&](const char* coluna) { return campo(cds, coluna).trimmed().isEmpty(); };
    const auto erro = [&](const QString& legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({prefixo + legenda, descricao, resolver, false});
    };
    const QString cadastroObras =
        QStringLiteral("MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS");
    // The works number lets the user find the registration, as in "NÃO INFORMADO. Número da OBRA:
    // 12". The unit check below names the contract instead, because the unit is corrected in the
    // contract's registration and not in the works'.
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + campo(cds, "NUMOBRA_KWIM");
    const QString licitacao = QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + cadastroObras;
    // The selection gives both types a default ("2" and "0"): their checks
    // only guard it.
    if (r10 && branco("CONTDECLICITACAO"))
        erro(QStringLiteral("TIPO DA MODALIDADE DE LICITACAO: ") + campo(cds, "NROPROCESSO_KWIM"),
             QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("INFORMAR EM: MÓDULO COMPRAS >> CADASTRO DE LICITAÇÃO >> TRIBUNAL DE CONTAS"));
    if (branco("COD_UNIDADE"))
        erro(QStringLiteral("CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + campo(cds, "CONTRATO_KWIM"),
             QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CONTRATOS"));
    if (branco("EXERCICIOLICITACAO"))
        erro(r10 ? QStringLiteral("EXERCÍCIO DO PROCESSO LICITATÓRIO") : QStringLiteral("EXERCÍCIO DO PROCESSO"),
             naoInformado, licitacao);
    if (branco("NROPROCESSOLICITATORIO"))
        erro(r10 ? QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO") : QStringLiteral("NÚMERO DO PROCESSO"),
             naoInformado, licitacao);
    // The process type goes out in the record 20 tables; the execution file's record 10 has the
    // batch in its place, so a blank is not logged for 10.
    if (!r10 && branco("TIPOPROCESSO"))
        erro(QStringLiteral("TIPO DO PROCESSO"), naoInformado, licitacao);
    if (branco("LINK_OBRA"))
        erro(QStringLiteral("LINK DE PUBLICAÇÃO DOS DOCUMENTOS"), naoInformado,
             QStringLiteral("INFORMAR EM: ") + cadastroObras);
}

// Works on free text typed as the legal basis, so it looks for pieces of it and answers false when
// in doubt, which keeps the contract in the file. An empty text is false.
bool Dispensa_Baixo_Valor(const QString& artigoInciso)
{
    const QString t = artigoInciso.toLower();
    if (!t.contains(QLatin1String("art")))
        return false;
    // For article 24 the item must close the text. "Art. 24, inciso II" is accepted; "Art. 24,
    // inciso III" is not, since it ends in neither form, and neither is a text that goes on after
    // the item.
    if (t.contains(QLatin1String("24"))
        && (t.endsWith(QLatin1String("inciso i")) || t.endsWith(QLatin1String("inciso ii"))))
        return true;
    // Article 75 counts only together with the law's number, written with its dot.
    if (!t.contains(QLatin1String("75")) || !t.contains(QLatin1String("14.133")))
        return false;
    // Only items I and II are low-value: a bare " i" would also be found in
    // "inciso" and "viii" (an emergency works contract), which must be sent.
    static const QRegularExpression palavras(QStringLiteral("[^a-z]+"));
    // Splitting on whatever is not a letter from a to z leaves whole words, so an item matches
    // only when it stands alone. "art. 75, ii, lei 14.133" gives art, ii, lei and is accepted;
    // "art. 75, viii, lei 14.133" gives art, viii, lei and is not. The text was lowered above, as
    // capitals would be taken for separators.
    const QStringList p = t.split(palavras, Qt::SkipEmptyParts);
    return p.contains(QLatin1String("i")) || p.contains(QLatin1String("ii"));
}

QString Codigo_Orgao(const TModuloGerador& dm)
{
    return Completa_Zeros(dm.CodigoSicom, 3);
}

} // namespace ContratosObra

namespace LICOBRAS_ {

using CamposCds::campo;

// The process's own body or unit; when it has none, the entity's of the
// process's exercise (its database), else of this year.
QString Responsavel(const TModuloGerador& dm, TClientDataSet& cds, const char* proprio, const QString& coluna,
                    const QString& daEntidade)
{
    QString v = campo(cds, proprio);
    const QString exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed();
    // The process's own value wins. Without an exercise there is no year to look up, so the value
    // is returned as it stands, even blank.
    if (!Texto_Em_Branco(v) || exercicio.isEmpty())
        return v;
    // The years are compared as text, which orders four-digit years correctly. With exercise 2022
    // in a 2024 run the value is asked of the base 2 years back; an exercise equal to the current
    // year skips this and goes straight to the entity's value.
    if (exercicio < dm.AnoAtu)
        v = dm.Valor_Base_Anterior(coluna, dm.AnoAtu.toInt() - exercicio.toInt());
    // Also reached when the earlier base had nothing to give.
    if (Texto_Em_Branco(v))
        v = daEntidade;
    return v;
}

void registro10(TModuloGerador& dm, TClientDataSet& cds, const ContratosObra::TTabelasLicitacao& tabelas)
{
    ContratosObra::Verificar(dm, cds, 10);
    // The values are only two references, to the run and to the data set, so the fields read
    // whichever row is current at this moment. The object is built for each line and must not be
    // kept beyond it.
    dm.Gravar_Linha(Formata_Registro(tabelas.registro10, ContratosObra::TValoresLicitacao{dm, cds}), true);
}

void registro20(TModuloGerador& dm, TClientDataSet& cds, const ContratosObra::TTabelasLicitacao& tabelas)
{
    ContratosObra::Verificar(dm, cds, 20);
    dm.Gravar_Linha(Formata_Registro(tabelas.registro20, ContratosObra::TValoresLicitacao{dm, cds}), true);
}

} // namespace LICOBRAS_

namespace ContratosObra::CamposLicitacao {
using CamposCds::campo;
QString tipo10(const TValoresLicitacao&) { return QStringLiteral("10"); }
QString tipo20(const TValoresLicitacao&) { return QStringLiteral("20"); }
QString orgaoResp(const TValoresLicitacao& v)
{
    return LICOBRAS_::Responsavel(v.dm, v.cds, "ORGAORESP", QStringLiteral("ORGAO_RESPLIC"), v.dm.CodOrgao_Resplic);
}
QString unidResp(const TValoresLicitacao& v)
{
    // The execution file has its own unidResp, which falls back by the homologation year and not
    // by the process's exercise. The two share a name, so a table must be clear about which one it
    // takes.
    return LICOBRAS_::Responsavel(v.dm, v.cds, "UNIDRESP", QStringLiteral("UNID_RESPLIC"), v.dm.CodUnid_Resplic);
}
QString exercicio(const TValoresLicitacao& v) { return campo(v.cds, "EXERCICIOLICITACAO"); }
QString processo(const TValoresLicitacao& v) { return campo(v.cds, "NROPROCESSOLICITATORIO"); }
// Cut to the 4 characters of nroLote. The selection gives a batch only when the process's DISCR7
// contains GLOBAL, so for other processes the field is blank.
QString lote(const TValoresLicitacao& v) { return Copia_Direita(campo(v.cds, "NROLOTE"), 4); }
QString tipoProcesso(const TValoresLicitacao& v) { return campo(v.cds, "TIPOPROCESSO"); }
QString contDecLicitacao(const TValoresLicitacao& v) { return campo(v.cds, "CONTDECLICITACAO"); }
// The code joined with the contract's number and exercise, not the works' own; obraDoCadastro
// gives the latter.
QString obra(const TValoresLicitacao& v) { return campo(v.cds, "CODOBRA_NEW"); }
QString objeto(const TValoresLicitacao& v) { return campo(v.cds, "OBJETO_CONTRATO"); }
QString link(const TValoresLicitacao& v) { return campo(v.cds, "LINK_OBRA"); }
// Taken from the run and not from the row, so it is the same on each line of a file, unlike
// orgaoResp, which depends on the process.
QString orgao(const TValoresLicitacao& v) { return Codigo_Orgao(v.dm); }
QString unidade(const TValoresLicitacao& v) { return campo(v.cds, "COD_UNIDADE"); }
QString contrato(const TValoresLicitacao& v) { return campo(v.cds, "NRO_CONTRATO"); }
QString exercicioContrato(const TValoresLicitacao& v) { return campo(v.cds, "EXERCICIO_CONTRATO"); }
QString dataAssinatura(const TValoresLicitacao& v) { return CamposCds::data(v.cds, "DATAASSINATURA"); }
QString valor(const TValoresLicitacao& v) { return CamposCds::valor(v.cds, "VLCONTRATO"); }
QString tipoDocumento(const TValoresLicitacao& v) { return campo(v.cds, "TIPODOCUMENTO"); }
QString documento(const TValoresLicitacao& v) { return Somente_Numeros(campo(v.cds, "NRODOCUMENTOCONTRATADA")); }
QString nomeEstrangeiro(const TValoresLicitacao& v) { return campo(v.cds, "NOMEESTRANGEIRO"); }
QString unidadePrazo(const TValoresLicitacao& v) { return campo(v.cds, "UNIDADEMEDIDAPRAZOEXECUCAO"); }
QString prazo(const TValoresLicitacao& v) { return campo(v.cds, "PRAZOEXECUCAO"); }
} // namespace ContratosObra::CamposLicitacao

const TTabelaCampos<ContratosObra::TValoresLicitacao>& ContratosObra::Licitacao_Registro20()
{
    using namespace CamposLicitacao;
    // Built at the first call and shared by reference from then on. The unidResp here is the
    // tender file's, as only CamposLicitacao is in scope by using.
    static const TTabelaCampos<TValoresLicitacao> t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo20},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = orgaoResp},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = unidResp},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = processo},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = tipoProcesso},
        {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = contDecLicitacao},
        {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = obra},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = objeto},
        {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = link},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = contrato},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = exercicioContrato},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = dataAssinatura},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = valor},
        {.nome = "undMedidaPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = unidadePrazo},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = prazo},
    };
    return t;
}

std::vector<TTabelaRegistro> ContratosObra::Descrever(const TTabelasLicitacao& tabelas)
{
    const QString licobras = QStringLiteral("LICOBRAS");
    // The leading :: names the global function that describes one record's table, not the
    // overloads of this namespace, which take a file's pair of tables.
    return {::Descrever(licobras, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(licobras, QStringLiteral("20"), tabelas.registro20)};
}

namespace EXEOBRAS_ {

using CamposCds::campo;

// The process's own unit; without one, by the homologation's exercise.
QString Unidade(const TModuloGerador& dm, TClientDataSet& cds)
{
    // The homologation's exercise is the year of CL.DTHOM, so it is empty for a process without
    // that date.
    return dm.Unidade_Resplic_Homologacao(campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
}

} // namespace EXEOBRAS_

QString ContratosObra::CamposExecucao::unidResp(const TValoresLicitacao& v) { return EXEOBRAS_::Unidade(v.dm, v.cds); }

QString ContratosObra::CamposExecucao::obraDoCadastro(const TValoresLicitacao& v)
{
    // Without the contract in front: for works '7' under contract '45' of 2024 this gives '7',
    // where CODOBRA_NEW gives '4520247'.
    return CamposCds::campo(v.cds, "COD_OBRA");
}

std::vector<TTabelaRegistro> ContratosObra::Descrever(const TTabelasExecucao& tabelas)
{
    const QString exeobras = QStringLiteral("EXEOBRAS");
    return {::Descrever(exeobras, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(exeobras, QStringLiteral("20"), tabelas.registro20)};
}

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const ContratosObra::TTabelasExecucao& ContratosObra::Execucao_Obra_Do_Contrato()
{
    using namespace CamposLicitacao;
    using CamposExecucao::unidResp;
    // The using-declaration of CamposExecucao::unidResp hides the function of the same name that
    // the using-directive brings from CamposLicitacao. Without it the tables below would still
    // compile, but with the tender file's fallback for the unit.
    static const TTabelasExecucao t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo10},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
                {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = exercicioContrato},
                {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = contDecLicitacao},
                {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
                {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = processo},
                {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = unidResp},
                {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = lote},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = obra},
                {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = objeto},
                {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = link},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo20},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
                {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = exercicioContrato},
                {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = contDecLicitacao},
                {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
                {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = processo},
                {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = unidResp},
                {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = tipoProcesso},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = obra},
                {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = objeto},
                {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = link},
            },
    };
    return t;
}

void ContratosObra::Gravar_Execucao(TModuloGerador& dm, TClientDataSet& cds, int registro,
                                    const TTabelasExecucao& tabelas)
{
    // Checked before writing so that the log entries of a row precede its line; a logged problem
    // does not hold the line back.
    Verificar(dm, cds, registro);
    // Any number other than 10 is written with the record 20 table.
    dm.Gravar_Linha(Formata_Registro(registro == 10 ? tabelas.registro10 : tabelas.registro20,
                                     TValoresLicitacao{dm, cds}),
                    true);
}

void ContratosObra::GeraOBRA_LICOBRAS(TModuloGerador& dm, const TTabelasLicitacao& tabelas)
{
    using ContratosObra::TArquivo;
    if (!ContratosObra::Iniciar_Arquivo(dm))
        return;
    {
        // Declared inside the block so that it lives through both walks, which may ask for earlier
        // years' values, and is gone before the file is closed.
        const TModuloGerador::TBasesAnteriores bases(dm);
        const TModuloGerador::TValores valores = ContratosObra::Valores(dm);
        dm.Abrir_Consulta(ContratosObra::Sql(TArquivo::LICOBRAS, 10), dm.CdsAux, valores);
        ContratosObra::Percorrer_Registro_10(dm, [&](TClientDataSet& cds) {
            LICOBRAS_::registro10(dm, cds, tabelas);
            return true;
        });
        // Record 20 can be opened after record 10 is written because the two are not compared
        // here: a dispensation selected by both gets a line in each.
        ContratosObra::Abrir_Registro_20(dm, TArquivo::LICOBRAS, valores);
        ContratosObra::Percorrer_Registro_20(dm, [&](TClientDataSet& cds) {
            LICOBRAS_::registro20(dm, cds, tabelas);
            return true;
        });
        dm.CdsAux1.Close();
        // Contador covers both records. An entity that is not of type 11 selects no rows at all,
        // so it ends up here.
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
    }
    dm.Fechar_Arquivo();
}

void ContratosObra::GeraOBRA_EXEOBRAS(TModuloGerador& dm, const TTabelasExecucao& tabelas)
{
    using ContratosObra::TArquivo;
    using EXEOBRAS_::campo;
    if (!ContratosObra::Iniciar_Arquivo(dm))
        return;
    {
        const TModuloGerador::TBasesAnteriores bases(dm);
        const TModuloGerador::TValores valores = ContratosObra::Valores(dm);
        dm.Abrir_Consulta(ContratosObra::Sql(TArquivo::EXEOBRAS, 10), dm.CdsAux, valores);
        // Opened before record 10 is walked, unlike in the tender file, because the walk below
        // searches these rows. Opened later, the search would not see this month's record 20 and
        // the dispensations would be written twice.
        ContratosObra::Abrir_Registro_20(dm, TArquivo::EXEOBRAS, valores);
        ContratosObra::Percorrer_Registro_10(dm, [&](TClientDataSet& cds) {
            // A contract the record 20 reports is not repeated here.
            if (dm.CdsAux1.Locate(QStringLiteral("PK_CONTRATOS_OBRA"),
                               cds.FieldByName(QStringLiteral("PK_CONTRATOS_OBRA")).Value()))
                return false;
            ContratosObra::Gravar_Execucao(dm, cds, 10, tabelas);
            return true;
        });
        ContratosObra::Percorrer_Registro_20(dm, [&](TClientDataSet& cds) {
            if (ContratosObra::Dispensa_Baixo_Valor(campo(cds, "ARTIGO_INCISO")))
                return false;
            ContratosObra::Gravar_Execucao(dm, cds, 20, tabelas);
            return true;
        });
        dm.CdsAux1.Close();
        // Refused rows were not counted, so a month whose contracts are all low-value
        // dispensations is also treated as empty.
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
    }
    dm.Fechar_Arquivo();
}
