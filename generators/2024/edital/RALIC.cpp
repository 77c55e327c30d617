// 5.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2025: 2025 sends no RALIC. The works are numbered along the file, each works row
// (work, batch and budget function) gives one record 11 with its work's
// addresses after it, "CONCORRÊNCIA" is matched as written, and a
// coordinate's range is tested with the sign the file drops.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

namespace RALIC2024_ {

using CamposCds::campo;

// The tenders of the entity with a notice publication in the month; the
// auction and the reverse auction at the start of the modality's name where
// `noInicio`.
QString Processos_Do_Mes(bool noInicio, bool apenasObras)
{
    // Builds only the WHERE clause, for queries that use the aliases of kProcesso and bind
    // :EMPRESA, :INICIO and :FIM. EXISTS is used instead of a join so that a process with two
    // notices in the month does not double its works or addresses. With `apenasObras` only natures
    // 1 and 7 remain; an empty nature counts as 2 and drops out.
    return QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
           + TModuloGerador::SQL_Modalidade_Licitacao(noInicio)
           + QStringLiteral("AND EXISTS (SELECT 1 FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                            "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
           + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
           + TModuloGerador::SQL_Da_Base({"CL", "C", "MA", "ML"});
}

// The shared joins from the process to its modality. The aliases CL, C, MA and ML are used by the
// filters and column lists put around it, and the blanks at both ends keep the joined pieces of
// SQL apart.
const char* const kProcesso = " FROM CADLIC CL "
                              "JOIN CADLICITACAO C ON C.FK_CADLIC = CL.PK_CADLIC "
                              "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                              "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ";

// The columns of a process every record of the file repeats.
const char* const kColunasProcesso =
    "CL.NUMLIC, CO.NUMERO AS NUMOBRA, CO.SEQUENCIAL AS SEQOBRA, CL.PROCLIC AS NROPROCESSO_KWIM, "
    "CL.ANO AS EXERCICIOLICITACAO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
    "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
    "CL.UNIDADE_TCE AS UNIDRESP, ";

// The batch of a process priced globally: of its items, else of the work.
const char* const kLote = "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN SUBSTRING(COALESCE(LT.LOTELIC, CO.LOTELIC) "
                          "FROM 5 FOR 4) END AS NROLOTE";

// Record 11's works, one row per work, batch and budget function.
QString Obras(bool apenasObras)
{
    // DISTINCT folds the items of a process into one row per work, batch and function. The left
    // joins keep a process without a registered work, whose row then has an empty SEQOBRA. The
    // activity code goes into one of three columns by the work's class: class 2 with code 5 fills
    // TIPOATIVSERVICOS with "05" and leaves the other two null, and the free description is taken
    // only for code 99. ORDER BY counts columns (7 process number, 1 NUMLIC, 3 work, 19 batch, 16
    // and 17 function), so a column inserted earlier shifts these numbers.
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(kColunasProcesso)
           + QStringLiteral(
               "CO.TIPO_TCE AS CLASSEOBJETO, "
               "CASE WHEN CO.TIPO_TCE = '1' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVOBRA, "
               "CASE WHEN CO.TIPO_TCE = '2' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVSERVICOS, "
               "CASE WHEN CO.TIPO_TCE = '3' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVSERVICOSESP, "
               "CASE WHEN CO.TIPO_TCE = '2' AND CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END "
               "AS DESCRATIVSERVICOS, "
               "CASE WHEN CO.TIPO_TCE = '3' AND CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END "
               "AS DESCRATIVSERVICOSESP, "
               "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, ")
           + QLatin1String(kLote)
           + QStringLiteral(", CASE WHEN CL.FLG_TABELA_REF = 'S' THEN '1' ELSE '2' END AS UTILIZACAOPLANILHAMODELO")
           + QLatin1String(kProcesso)
           + QStringLiteral("LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC AND CP.DB = CL.DB "
                            "LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CP.PK_CADPROLIC AND CD.DB = CL.DB "
                            "LEFT JOIN CADPROLIC_DETALHE_FIC CF ON CF.NUMLIC = CP.NUMLIC AND CF.ITEM = CP.ITEM "
                            "AND CF.DB = CL.DB "
                            "LEFT JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC AND CO.DB = CL.DB "
                            "LEFT JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CP.FK_CADLOTELIC "
                            "LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CF.FICHA, CD.FICHA, CP.FICHA) AND DD.DB = CL.DB ")
           + Processos_Do_Mes(true, apenasObras)
           + QStringLiteral(" ORDER BY 7, 1, 3, 19, 16, 17");
}

// Record 12's addresses: the work's own location, then its further ones.
QString Enderecos(bool apenasObras, bool adicionais)
{
    // BAIRRO exists under the same name in both sources, so only its alias changes with the kind
    // of address.
    const QString e = adicionais ? QStringLiteral("OE.") : QStringLiteral("CO.");
    // The two forms are joined by UNION in GeraEDITAL_RALIC, so they must keep the same columns in
    // the same order and with matching types; this is why the work's own location has a null
    // NUMERO cast to text. ORDEM is 0 for that location and 1 for the further ones, which puts it
    // first. The batches are joined by process, so an address comes once for each batch, and the
    // record's writer picks the one it needs.
    return QStringLiteral("SELECT ") + QLatin1String(kColunasProcesso)
           + (adicionais ? QStringLiteral("1 AS ORDEM, OE.PK_CADOBRA_ENDERECOS AS CHAVE, OE.ENDERECO AS LOGRADOURO, "
                                          "OE.NUMERO, OE.CEP, ")
                         : QStringLiteral("0 AS ORDEM, 0 AS CHAVE, CO.LOCALIZACAO AS LOGRADOURO, "
                                          "CAST(NULL AS VARCHAR(10)) AS NUMERO, CO.CEP, "))
           + e + QStringLiteral("BAIRRO, ")
           + (adicionais ? QStringLiteral("OE.LAT_INICIAL AS LATITUDE, OE.LONG_INICIAL AS LONGITUDE, ")
                         : QStringLiteral("'-' || CO.LAT_INICIAL AS LATITUDE, '-' || CO.LONG_INICIAL AS LONGITUDE, "))
           + QStringLiteral("CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, ") + QLatin1String(kLote) + QLatin1String(kProcesso)
           + QStringLiteral("JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC AND CO.DB = CL.DB ")
           + (adicionais ? QStringLiteral("JOIN CADOBRA_ENDERECOS OE ON OE.FK_CADOBRA = CO.PK_CADOBRA ") : QString())
           + QStringLiteral("LEFT JOIN CADLOTELIC LT ON LT.FK_CADLIC = CL.PK_CADLIC AND LT.DB = CL.DB ")
           + Processos_Do_Mes(true, apenasObras)
           + (adicionais ? TModuloGerador::SQL_Da_Base(QStringLiteral("OE")) : QString());
}

const char* const kObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                           "CADASTRO DE OBRAS >> ";

// Builds the advice for a field of the works register, such as the common path followed by ABA
// DADOS >> CAMPO "CEP". The pieces are decoded as UTF-8 because they hold accented letters.
QString Campo_Obra(const char* aba, const char* nome)
{
    return QString::fromUtf8(kObras) + QString::fromUtf8(aba) + QStringLiteral(" >> CAMPO \"") + QString::fromUtf8(nome)
           + QLatin1Char('"');
}

// The rows of `cds` whose `chave` column is `valor`, in the selection's order.
template <class F>
void Linhas(TClientDataSet& cds, const char* chave, const QString& valor, F porLinha)
{
    // Scans the whole dataset from its first row on each call and leaves it at the end. `porLinha`
    // reads the current row of `cds` and must not move it, or rows would be skipped or repeated.
    for (cds.First(); !cds.Eof(); cds.Next())
        if (campo(cds, chave).trimmed() == valor.trimmed())
            porLinha();
}

// One process's record 10 values that its records 11 and 12 repeat.
struct TProcesso {
    // The values are kept as read, except the body and the unit, which may be replaced by a
    // fallback. qtdLotes is never below 1, since the selection turns zero into 1.
    QString numlic, orgao, unidade, exercicio, numero, processoKwim, qtdLotes;
};

// The common head of records 10, 11 and 12. Body, unit, year and process number tie a work or an
// address to its process, so the three records must build it from the same TProcesso. The fourth
// field is written empty but must stay, as it holds its place in the line.
QString Inicio(const char* tipo, const TProcesso& p)
{
    return Formata_Campo(QStringLiteral("IN"), 2, QLatin1String(tipo)) + Formata_Campo(QStringLiteral("TF"), 3, p.orgao)
           + Formata_Campo(QStringLiteral("ST"), 8, p.unidade) + Formata_Campo(QStringLiteral("ST"), 4, QString())
           + Formata_Campo(QStringLiteral("ST"), 4, p.exercicio) + Formata_Campo(QStringLiteral("ST"), 16, p.numero);
}

// The batch of records 11 and 12: none for a process of a single one.
QString Lote(TClientDataSet& cds, const TProcesso& p)
{
    // A process priced globally with one batch does have an NROLOTE in the query, yet it is
    // written empty. With two or more batches the number goes out as selected.
    return p.qtdLotes.trimmed() == QLatin1String("1") ? QString() : campo(cds, "NROLOTE");
}

} // namespace RALIC2024_

// Selects the values of record 10, one row per process, for the processes with a notice published
// between :INICIO and :FIM. GeraEDITAL_RALIC uses the same text twice, for the submission control
// and for the records, so both look at the same processes and publications.
QString TdmGERA2024::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    // The month's notices of one process. The subquery takes the highest CODPUBL among them, so
    // with notices 3 and 5 in the month only 5 supplies the date and the control key.
    const QString noMes = QStringLiteral("P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                                         "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
                          + SQL_Da_Base(QStringLiteral("P"));
    // TIPOCADASTRO is 1 unless a rectification is marked and dated on or after the notice; then it
    // is the first character of the registered type, or X when that is blank, which the writer
    // logs. QTDLOTES counts batches only under global pricing: three batches give 3, none gives 1,
    // and any other pricing gives 1. MESEXERREFERENCIA comes from the latest released budget, so
    // March 2024 becomes 032024. In ORIGEMRECURSO the combined sources must be tested before
    // PROPRIO alone, because the first match wins.
    const QString processos =
        QStringLiteral(
            "SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, CL.DTRETIF, "
            "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PUB.DTPUB "
            "THEN COALESCE(NULLIF(SUBSTRING(TRIM(CL.TIPOCADASTRO_TCE) FROM 1 FOR 1), ''), 'X') ELSE '1' END "
            "AS TIPOCADASTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
            "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, "
            "CASE WHEN (SELECT N.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) N) LIKE '%14133%' THEN '1' ELSE '2' END "
            "AS LEILICITACAO, "
            "CASE WHEN ML.DESCMODLEI LIKE '%CONVITE%' THEN '1' "
            "WHEN ML.DESCMODLEI LIKE '%TOMADA%' THEN '2' "
            "WHEN ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%CONCORRENCIA%' THEN '3' "
            "WHEN ML.DESCMODLEI LIKE 'LEIL%' THEN '7' "
            "WHEN ML.DESCMODLEI LIKE '%CONCURSO%' THEN '4' "
            "WHEN ML.DESCMODLEI LIKE 'DISPENSA%' OR ML.DESCMODLEI LIKE 'INEX%' THEN '0' "
            "WHEN ML.DESCMODLEI LIKE '%PREGÃO PRESENCIAL%' THEN '5' "
            "WHEN ML.DESCMODLEI LIKE '%PREGÃO ELETRÔNICO%' THEN '6' ELSE '0' END AS CODMODALIDADELICITACAO, "
            "CL.NUMPRO AS NROEDITAL, CL.ANOMOD AS EXERCICIOEDITAL, "
            "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
            "AS NATUREZAPROCEDIMENTO, PUB.DTPUB AS DTPUBLICACAOEDITALDO, "
            "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
            "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' ELSE '1' END AS TIPOLICITACAO, "
            "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, "
            "CASE SUBSTRING(TRIM(OB.REG_EXEC) FROM 1 FOR 2) WHEN '02' THEN '1' WHEN '03' THEN '2' WHEN '05' THEN '3' "
            "WHEN '04' THEN '4' WHEN '01' THEN '5' END AS REGIMEEXECUCAOOBRAS, "
            "CL.VALOR, OB.PERC_BDI AS BDI, "
            "(SELECT FIRST 1 LPAD(CAST(EXTRACT(MONTH FROM O.DTORC) AS VARCHAR(2)), 2, '0') "
            "|| CAST(EXTRACT(YEAR FROM O.DTORC) AS VARCHAR(4)) FROM CADORC O WHERE O.NUMLIC = CL.NUMLIC "
            "AND O.LIBERADO_TELA = 'L' AND O.DB = CL.DB ORDER BY O.DTORC DESC) AS MESEXERREFERENCIA, "
            "CASE WHEN CT.PROPRIO = 'S' AND CT.ESTADUAL = 'S' THEN '4' "
            "WHEN CT.PROPRIO = 'S' AND CT.FEDERAL = 'S' THEN '5' WHEN CT.PROPRIO = 'S' THEN '1' "
            "WHEN CT.ESTADUAL = 'S' THEN '2' WHEN CT.FEDERAL = 'S' THEN '3' "
            "WHEN SUBSTRING(OB.FONTE FROM 1 FOR 1) IN ('1', '2', '3', '4', '5') THEN SUBSTRING(OB.FONTE FROM 1 FOR 1) "
            "ELSE '9' END AS ORIGEMRECURSO, "
            "CAST(COALESCE(NULLIF(CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN (SELECT COUNT(*) FROM CADLOTELIC L "
            "WHERE L.FK_CADLIC = CL.PK_CADLIC AND L.DB = CL.DB) ELSE 0 END, 0), 1) AS VARCHAR(3)) AS QTDLOTES, "
            "CL.DTENV, CASE WHEN CL.ORCAMENTO_SIGILOSO = 'S' THEN '2' ELSE '1' END AS ORCAMENTO_SIGILOSO, "
            "CL.MODO_DISPUTA_PE")
        + QLatin1String(RALIC2024_::kProcesso)
        + QStringLiteral("LEFT JOIN CONTRATOS CT ON CT.FK_CADLICITACAO = C.PK_CADLICITACAO AND CT.DB = CL.DB "
                         "JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' "
                         "AND PUB.CODPUBL = (SELECT MAX(P.CODPUBL) FROM PUBLICLIC P WHERE ")
        + noMes + QStringLiteral(") ") + SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC AND OB.DB = CL.DB "
                         "WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
        + SQL_Modalidade_Licitacao(false) + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM AND")
        + SQL_Regra_Carona_Desde(2024)
        + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
        + SQL_Da_Base({"CL", "C", "MA", "ML"});
    // A process joined to several works or contracts comes once.
    QString colunas;
    // Each column takes its own minimum within the process: two works with a BDI of 20 and 25 give
    // 20. A column added to the inner selection reaches the records only if it is named here too.
    for (const char* c :
         {"CODPUBL", "NROPUBL", "DTPUB", "DTRETIF", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO",
          "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "LEILICITACAO",
          "CODMODALIDADELICITACAO", "NROEDITAL", "EXERCICIOEDITAL", "NATUREZAPROCEDIMENTO", "DTPUBLICACAOEDITALDO",
          "TIPOLICITACAO", "NATUREZAOBJETO", "OBJETO", "REGIMEEXECUCAOOBRAS", "VALOR", "BDI", "MESEXERREFERENCIA",
          "ORIGEMRECURSO", "QTDLOTES", "DTENV", "ORCAMENTO_SIGILOSO", "MODO_DISPUTA_PE"})
        colunas += QStringLiteral(", MIN(X.%1) AS %1").arg(QLatin1String(c));
    // The order is by process number, then NUMLIC, and it sets the order of the records 10 in the
    // file and so the numbering of the works.
    return QStringLiteral("SELECT X.NUMLIC") + colunas + QStringLiteral(" FROM (") + processos
           + QStringLiteral(") X GROUP BY X.NUMLIC ORDER BY MIN(X.NROPROCESSOLICITATORIO), X.NUMLIC");
}

// Saves the digital documents of one process beside the package and logs those that are lacking.
// The registration type decides which are wanted: 3 or 4 take only the annulment or revocation
// term, 5 takes the notice dated as the rectification, and the others take the notice without a
// date. `ultimo` belongs to the caller and holds the last process handled.
void TdmGERA2024::GeraEDITAL_RALIC_Documentos(const TDocumentosEdital& d, QString& ultimo)
{
    // Stops a process that comes twice in a row from having its documents saved and its gaps
    // logged again.
    if (d.numlic == ultimo)
        return;
    ultimo = d.numlic;
    // The part of the file name shared by all documents of the process. Municipality 123, body 02,
    // unit 001, year 2024 and process 15 give 123_02_001_2024_15, with the kind of document as a
    // prefix.
    const QString nome = codMunicipio + QLatin1Char('_') + d.orgao + QLatin1Char('_') + d.unidade + QLatin1Char('_')
                         + d.exercicio + QLatin1Char('_') + d.processo;
    RegistrosEdital::TDocumentosProcesso documentos(*this, d.numlic, d.naturezaObjeto.trimmed() == QLatin1String("1"));
    // Returns false when there is no such document, and leaves the logging to the caller because
    // each document has its own wording. An invalid QDate asks for the document without regard to
    // a date.
    const auto salvar = [&](int kind, const QString& prefixo, const QDate& data) {
        if (!documentos.Abrir(kind, data))
            return false;
        Salvar_Documento(prefixo + nome, QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                         QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        return true;
    };
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + d.processoKwim;
    const QString resolver = QString::fromUtf8(RegistrosEdital::kOndeDocumentos);
    const QString tipo = d.tipoCadastro.trimmed();
    if (tipo == QLatin1String("3") || tipo == QLatin1String("4")) {
        // An annulled or revoked process ends here: neither its notice nor the documents of its
        // works are looked for. QAnexos has to be closed on this way out as well.
        if (!salvar(7, QStringLiteral("EDITAL_REVOGACAO_"), QDate()))
            Gravar_Log({QStringLiteral("(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO"), naoInformado, resolver, false});
        QAnexos.Close();
        return;
    }
    if (tipo == QLatin1String("5")) {
        // Only the notice of the rectification's date.
        if (!d.dtRetif.isValid() || !salvar(1, QStringLiteral("EDITAL_"), d.dtRetif))
            Gravar_Log({QStringLiteral("(DOCUMENTO) MODIFICAÇÃO DO EDITAL DE LICITAÇÃO"), naoInformado,
                        resolver + QStringLiteral(".\rOBS: Data do documento deve ser a mesma informada na "
                                                  "retificação da licitação - ")
                            + Regional::DateToStr(d.dtRetif),
                        false});
    } else if (!salvar(1, QStringLiteral("EDITAL_"), QDate())) {
        Gravar_Log({QStringLiteral("(DOCUMENTO) EDITAL DE LICITAÇÃO"), naoInformado, resolver, false});
    }
    // Only nature 1 needs the documents of the works. A kind without a caption is optional: it is
    // saved when present and its absence is not logged.
    if (d.naturezaObjeto.trimmed() == QLatin1String("1"))
        for (const RegistrosEdital::TDocumentoObra& o : RegistrosEdital::kDocumentosObra)
            if (!salvar(o.kind, QStringLiteral("EDITAL_") + QLatin1String(o.nome), QDate()) && o.legenda)
                Gravar_Log({QString::fromUtf8(o.legenda), naoInformado, resolver, false});
    QAnexos.Close();
}

// Writes the whole file. The control settles which processes belong to the submission, three
// datasets are loaded for the month (processes, works, addresses), and each process that belongs
// writes its record 10, saves its documents and, for nature 1, writes its records 11 and 12. The
// checks along the way only log; a record with missing values is still written.
void TdmGERA2024::GeraEDITAL_RALIC()
{
    using namespace RALIC2024_;
    if (!Abrir_Arquivo_Edital())
        return;
    const TBasesAnteriores bases(*this);
    Contador = 0;
    QString ultimoDocumento;
    // The run keeps the month's limits as text such as 01.03.2024; the queries need them as dates.
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("INICIO"), data(DataINI)},
                           {QStringLiteral("FIM"), data(DataFIM)}};
    const QString sql = GeraEDITAL_RALIC_Sql(ApenasObras);
    // Must come before the loop, because GeraEDITAL_Na_Remessa looks each process up in the
    // control that this call fills and opens again.
    GeraEDITAL_ControleEdital(QStringLiteral("RALIC"), sql, valores);

    // Works and addresses are loaded once for the month and matched to each process in memory by
    // NUMLIC. They may hold processes that end up outside the submission; their rows are simply
    // never asked for.
    Abrir_Consulta(sql, CdsAux, valores);
    Abrir_Consulta(Obras(ApenasObras), CdsAux3, valores);
    // The work's own location and the further addresses in one list. The numbers stand for process
    // number, NUMLIC, work, ORDEM and CHAVE. UNION without ALL also drops rows that are equal in
    // every column.
    Abrir_Consulta(Enderecos(ApenasObras, false) + QStringLiteral(" UNION ") + Enderecos(ApenasObras, true)
                       + QStringLiteral(" ORDER BY 7, 1, 3, 10, 11"),
                   CdsAux4, valores);
    Abrir_Consulta(QStringLiteral("SELECT FIRST 1 EMAIL FROM EMAIL ORDER BY PK_EMAIL"), CdsAux8);
    const QString email = campo(CdsAux8, "EMAIL");
    CdsAux8.Close();
    const bool cliente = DM && DM->CadCli;
    // Without a client both names stay empty, and the coordinate checks receive them empty.
    const QString ibge = cliente ? DM->CadCli->Cidade_IBGE().trimmed() : QString();
    const QString cidade = cliente ? DM->CadCli->CIDADE() : QString();
    // The range checks keep their connections to the file's end.
    std::shared_ptr<void> verificacoes;
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);

    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QString::fromLatin1(codigo), largura, valor);
    };
    const auto erro = [this](const QString& c, const QString& d, const QString& r) { Gravar_Log({c, d, r, false}); };
    const QString tribunal = QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS");
    const QString campoTce = QStringLiteral("ABA TCE");

    // Record 12 of each address of the work just written.
    const auto registros12 = [&](const TProcesso& p, const QString& seqObra, const QString& lote,
                                 const QString& numeroObra) {
        // Called while registros11 is in the middle of CdsAux3, so the addresses need a dataset of
        // their own: scanning the same one would lose the place in the works.
        Linhas(CdsAux4, "NUMLIC", p.numlic, [&] {
            TClientDataSet& cds = CdsAux4;
            // Keeps the addresses of the same work and the same batch. A work in batches 0001 and
            // 0002 has its addresses in the list once for each, and this test gives each record 11
            // its own set. Without global pricing both batches are empty and therefore equal.
            if (campo(cds, "SEQOBRA").trimmed() != seqObra || campo(cds, "NROLOTE") != lote)
                return;
            const QString obra = campo(cds, "NUMOBRA");
            const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
            // Turns "-19.9191" into "19,9191". Every hyphen is removed, so the sign the query puts
            // before the work's own coordinates never reaches the line.
            const auto preparada = [&](const char* nome) {
                return campo(cds, nome).remove(QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char(','));
            };
            const QString latitude = preparada("LATITUDE");
            const QString longitude = preparada("LONGITUDE");
            const QString logradouro = campo(cds, "LOGRADOURO");
            const QString cep = Somente_Numeros(campo(cds, "CEP"));
            const QString bem = campo(cds, "CODBEMPUBLICO");
            // The batch is demanded only where the process has more than one, the same condition
            // under which Lote writes it.
            if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
                erro(QStringLiteral("(12) NÚMERO DO LOTE"), naoInformado, QString());
            if (logradouro.trimmed().isEmpty())
                erro(QStringLiteral("(12) LOGRADOURO"), naoInformado, Campo_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
            if (cep.isEmpty())
                erro(QStringLiteral("(12) CEP"), naoInformado, Campo_Obra("ABA DADOS", "CEP"));
            // The file drops the sign: the range is tested with it back.
            for (const bool ehLatitude : {true, false})
                Verificar_Coordenada_Obra(ehLatitude ? latitude : longitude, ehLatitude, true, ibge, cidade, obra,
                                          Campo_Obra("LOCALIZAÇÃO DA OBRA NA ABA DADOS OU EM DADOS ADICIONAIS",
                                                     ehLatitude ? "LATITUDE INICIAL" : "LONGITUDE INICIAL"),
                                          verificacoes);
            if (bem.trimmed().isEmpty())
                erro(QStringLiteral("(12) CÓDIGO DO BEM PÚBLICO"), naoInformado,
                     Campo_Obra("ABA TCE", "BEM PÚBLICO"));
            // numeroObra is the number just given to the record 11 above, and it ties the address
            // to that work. The two empty fields after the district must stay in place, since the
            // fields that follow depend on their position.
            Gravar_Linha(Inicio("12", p) + f("ST", 15, numeroObra) + f("ST", 100, logradouro)
                         + f("ST", 4, campo(cds, "NUMERO")) + f("ST", 100, campo(cds, "BAIRRO")) + f("ST", 100, QString())
                         + f("ST", 50, QString()) + f("ST", 8, cep) + f("ST", 9, latitude) + f("ST", 9, longitude)
                         + f("ST", 4, bem) + f("ST", 4, Lote(cds, p)));
            ++Contador;
        });
    };

    // The works of the file, numbered along it.
    int numeroObra = 0;

    // Records 11, one per works row (a work under several budget functions
    // gives several), each followed by the addresses of its work.
    const auto registros11 = [&](const TProcesso& p) {
        // A work under functions 10 and 12 has two rows here. They become two records 11 with
        // consecutive numbers, and the addresses of the work are written after each of them under
        // that number.
        Linhas(CdsAux3, "NUMLIC", p.numlic, [&] {
            TClientDataSet& cds = CdsAux3;
            const QString seqObra = campo(cds, "SEQOBRA").trimmed();
            const QString lote = campo(cds, "NROLOTE");
            ++numeroObra;
            const QString obra = campo(cds, "NUMOBRA");
            const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
            if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
                erro(QStringLiteral("(11) NÚMERO DO LOTE"), naoInformado, QString());
            Verificar_Obra_Edital(cds);
            const QString numero = QString::number(numeroObra);
            // Each class fills its own activity field and leaves the others empty, as the query
            // has already split them. The batch passes through Lote, so it is empty for a process
            // with a single one.
            Gravar_Linha(Inicio("11", p) + f("ST", 15, numero) + f("ST", 1, campo(cds, "CLASSEOBJETO"))
                         + f("ST", 2, campo(cds, "TIPOATIVOBRA")) + f("ST", 2, campo(cds, "TIPOATIVSERVICOS"))
                         + f("ST", 150, campo(cds, "DESCRATIVSERVICOS")) + f("ST", 2, campo(cds, "TIPOATIVSERVICOSESP"))
                         + f("ST", 150, campo(cds, "DESCRATIVSERVICOSESP")) + f("ST", 2, campo(cds, "CODFUNCAO"))
                         + f("ST", 3, campo(cds, "CODSUBFUNCAO")) + f("ST", 4, campo(cds, "CODBEMPUBLICO"))
                         + f("ST", 4, Lote(cds, p)) + f("ST", 1, campo(cds, "UTILIZACAOPLANILHAMODELO")));
            ++Contador;
            // A process without a registered work still has one row from the left join. It gets a
            // record 11 and a number, but there is no work whose addresses could follow.
            if (!seqObra.isEmpty())
                registros12(p, seqObra, lote, numero);
        });
    };

    // The loop header has no step: Proximo_Registro at the bottom does the advancing. It has to be
    // reached for skipped processes too, or the loop would never end.
    for (CdsAux.First(); !CdsAux.Eof();) {
        // A process whose publication was first carried by another submission of the month is
        // passed over without records, documents or logs.
        if (GeraEDITAL_Na_Remessa()) {
            TClientDataSet& cds = CdsAux;
            TProcesso p;
            p.numlic = campo(cds, "NUMLIC");
            p.exercicio = campo(cds, "EXERCICIOLICITACAO");
            p.numero = campo(cds, "NROPROCESSOLICITATORIO");
            p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
            p.qtdLotes = campo(cds, "QTDLOTES");
            // Without the process's own body and unit: by its year of
            // ratification, that exercise's (empty when its database is
            // missing), else this year's.
            const QString homologacao = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
            // The process's own value always wins. With none, a ratification in 2022 and a run for
            // 2024 ask for the value of two exercises back, while a process not ratified, or
            // ratified in the current year, takes the entity's value.
            const auto responsavel = [&](const char* coluna, const char* anterior, const QString& daEntidade) {
                const QString r = campo(cds, coluna).trimmed();
                if (!r.isEmpty())
                    return r;
                // Comparing the years as text works because both have four digits.
                if (!homologacao.isEmpty() && homologacao < AnoAtu)
                    return Valor_Base_Anterior(QLatin1String(anterior), AnoAtu.toInt() - homologacao.toInt());
                return daEntidade;
            };
            p.orgao = responsavel("ORGAORESP", "ORGAO_RESPLIC", CodOrgao_Resplic);
            p.unidade = responsavel("UNIDRESP", "UNID_RESPLIC", CodUnid_Resplic);
            const QString tipo = campo(cds, "TIPOCADASTRO").trimmed();
            // An ordinary registration never carries a reason, even if one was typed in; any other
            // type must have it, which is checked below.
            const QString motivo = tipo == QLatin1String("1") ? QString() : campo(cds, "MOTIVOANULA");
            const QString lei = campo(cds, "LEILICITACAO");
            QString disputa;
            // A process under the older law, code 2, has no dispute mode and the field stays
            // empty. Otherwise mode 1 is written as 3, mode 2 as 2, and anything else, a blank
            // included, as 1.
            if (!lei.startsWith(QLatin1Char('2'))) {
                const QString modo = campo(cds, "MODO_DISPUTA_PE").trimmed();
                disputa = modo == QLatin1String("1")   ? QStringLiteral("3")
                          : modo == QLatin1String("2") ? QStringLiteral("2")
                                                       : QStringLiteral("1");
            }
            const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
            const bool obra = natureza == QLatin1String("1");
            const bool obraOuServico = obra || natureza == QLatin1String("7");
            const QString sigiloso = campo(cds, "ORCAMENTO_SIGILOSO");
            // The estimated value of a process with a secret budget must not show in the file, so
            // 0 is written in its place.
            const QString valor = sigiloso == QLatin1String("2") ? QStringLiteral("0") : CamposCds::valor(cds, "VALOR");
            // The BDI and the budget's reference month belong to nature 1 only, while the
            // execution regime is also wanted for nature 7. For other natures they are emptied
            // even where the query found a value.
            const QString bdi = obra ? CamposCds::valor(cds, "BDI") : QString();
            const QString referencia = obra ? campo(cds, "MESEXERREFERENCIA") : QString();
            const QString regime = obraOuServico ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
            const QString origem = campo(cds, "ORIGEMRECURSO").trimmed();
            const QString nro = QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + p.processoKwim;

            // X is the mark the selection gives to a rectified process whose type was left blank.
            // As it also differs from 1, a missing reason is logged for it as well.
            if (tipo == QLatin1String("X"))
                erro(QStringLiteral("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"), nro, tribunal);
            if (tipo != QLatin1String("1") && motivo.trimmed().isEmpty())
                erro(QStringLiteral("(10) MOTIVO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"), nro, tribunal);
            if (obraOuServico && regime.trimmed().isEmpty())
                erro(QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                     QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                         + p.processoKwim,
                     QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                    "OBRAS"));
            // The selection gives code 2 whenever the number 14133 is not found in the process's
            // legal basis, so a blank basis ends up here together with an older law; this is why
            // the message names both. The test looks at the year of the process, not at that of
            // the run.
            if (p.exercicio.trimmed() == QLatin1String("2024") && lei.trimmed() == QLatin1String("2"))
                erro(QStringLiteral("(10) Lei da Licitação"),
                     QStringLiteral("Lei não informada ou Lei antiga. - Proc. Licit: ") + p.processoKwim,
                     QStringLiteral("Verificar no Mod. COMPRAS >> Cad. Licitação >> Enquadramento >> Artigo/Inciso - A "
                                    "partir de 2024, a  lei deve ser a 14.133/21"));
            if (linkEdital.trimmed().isEmpty())
                erro(QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                     QStringLiteral("INFORMAR EM MÓDULO BRELIX >> GERADOR CSV >> ABA PARÂMETROS"));
            if (email.trimmed().isEmpty())
                erro(QStringLiteral("(10) e-mail da Licitação"), QStringLiteral("NÃO INFORMADO."),
                     QStringLiteral("Informar no Módulo COMPRAS/Parâmetros/Controle de e-mail/Cadastro de e-mail"));

            // Origin 9 is the only one that needs a description, and it gets a fixed text. The
            // reason, regime, BDI and reference were emptied above where they do not apply, yet
            // their fields are still written so that the ones after them keep their place.
            Gravar_Linha(Inicio("10", p) + f("ST", 1, tipo) + f("ST", 150, motivo) + f("ST", 1, lei)
                         + f("TF", 2, campo(cds, "CODMODALIDADELICITACAO")) + f("ST", 1, campo(cds, "NATUREZAPROCEDIMENTO"))
                         + f("ST", 10, campo(cds, "NROEDITAL")) + f("ST", 4, campo(cds, "EXERCICIOEDITAL"))
                         + f("ST", 8, CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO"))
                         + f("ST", 8, CamposCds::digitosData(cds, "DTENV")) + f("ST", 200, linkEdital)
                         + f("ST", 1, campo(cds, "TIPOLICITACAO")) + f("ST", 1, disputa) + f("ST", 1, natureza)
                         + f("ST", 500, campo(cds, "OBJETO")) + f("ST", 1, regime) + f("ST", 1, sigiloso)
                         + f("VL", 14, valor) + f("SE", 5, bdi) + f("ST", 6, referencia) + f("ST", 1, origem)
                         + f("ST", 150, origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso")
                                                                     : QString())
                         + f("ST", 3, p.qtdLotes) + f("ST", 200, email));
            // The body and unit passed are those already resolved for the record, so the names of
            // the documents agree with the line just written.
            GeraEDITAL_RALIC_Documentos({p.numlic, natureza, p.orgao, p.unidade, p.exercicio, p.numero,
                                         p.processoKwim, tipo, cds.FieldByName(QStringLiteral("DTRETIF")).AsDate()},
                                        ultimoDocumento);
            // Nature 7 has rows in the works query too, but it gets no records 11 or 12; for it
            // the work only supplies the regime in record 10.
            if (obra)
                registros11(p);
            ++Contador;
        }
        Proximo_Registro();
    }
    // Contador grows with every line of types 10, 11 and 12. It is still zero when the month has
    // no process or when all of them belong to other submissions, and the file is then written as
    // an empty one.
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    // CdsAux3 and CdsAux4 stay open until here because every process searches them again from the
    // first row.
    CdsAux3.Close();
    CdsAux4.Close();
    Fechar_Arquivo();
}
