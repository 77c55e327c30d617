// 5.03 REDISPI: the waivers and unenforceabilities whose notice was published
// in the month (10), the works of a works waiver (11), each followed by its
// addresses (12), and their documents beside the package. The rows of
// GAVRO_CONTROLE_EDITAL under 'REDISPI' decide which submission of the month
// carries a publication. Unlike 2025, whose exemption file takes its place:
// its own layout and selection by publication date; one record 10 per process however many
// contracts or works its joins meet.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <algorithm>
#include <memory>

namespace REDISPI_2024_ {

using CamposCds::campo;

// Record lines are built as a chain of these calls in field order, so an empty value still needs
// its call: it holds the place of the field, and those after it keep their positions.
QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// A process's documents beside the package, once per process in a run
// (`ultimo` holds the last one exported): by its registration type the
// annulment or revocation term, or the waiver term (for a modification the
// one of the rectification's date), then for a works process the works
// documents; a missing one is an error, but for the site photo.
void Exportar_Documentos(TModuloGerador& dm, QString& ultimo, const QString& numlic, const QString& naturezaObjeto,
                         const QString& orgao, const QString& unidade, const QString& exercicio,
                         const QString& processo, const QString& tipoProcesso, const QString& processoKwim,
                         const QString& tipoCadastro, const QDate& dtRetif)
{
    // The guard compares with the last process alone, so it relies on the rows of one process
    // coming together. An empty `numlic` equals a cleared `ultimo` and exports nothing.
    if (numlic == ultimo)
        return;
    ultimo = numlic;
    // The common tail of the file names; the kind's prefix goes in front. Year 2024, process 15
    // and type 1 give DISPENSA_, then the prefix of organ and unit, then _2024_15_1. Process and
    // type here are the values sent in record 10, while the log messages name the process by
    // `processoKwim`.
    const QString nome = dm.Prefixo_Documento(orgao, unidade, QString()) + QLatin1Char('_') + exercicio
                         + QLatin1Char('_') + processo + QLatin1Char('_') + tipoProcesso;
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + processoKwim;
    const QString resolver = QString::fromUtf8(RegistrosEdital::kOndeDocumentos);
    RegistrosEdital::TDocumentosProcesso documentos(dm, numlic, naturezaObjeto == QLatin1String("1"));
    // A successful Abrir leaves the document in dm.QAnexos, from which the extension and the bytes
    // are read at once, so nothing may reuse that dataset in between. A null `legenda` marks a
    // document whose absence goes unlogged.
    const auto exportar = [&](int kind, const QString& prefixo, const char* legenda, const QString& onde,
                              const QDate& data) {
        if (documentos.Abrir(kind, data))
            dm.Salvar_Documento(prefixo + nome, dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                                dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        else if (legenda)
            dm.Gravar_Log({QString::fromUtf8(legenda), naoInformado, onde, false});
    };
    // An annulment and a revocation both export the term of kind 7 under
    // the revocation's name, and nothing else.
    if (tipoCadastro == QLatin1String("3") || tipoCadastro == QLatin1String("4")) {
        // An empty QDate asks for the term without tying it to a date, unlike the modification
        // below, which passes a real one.
        exportar(7, QStringLiteral("DISPENSA_REVOGACAO_"),
                 "(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO", resolver, QDate());
        // This branch returns early, so it closes the attachments itself; the works documents
        // further down are not looked for here, even for a works process.
        dm.QAnexos.Close();
        return;
    }
    // A modification exports the term of the rectification's date; an
    // unknown date finds none.
    if (tipoCadastro == QLatin1String("5"))
        exportar(1, QStringLiteral("DISPENSA_"), "(DOCUMENTO) MODIFICAÇÃO DO TERMO DE DISPENSA OU INEXIGIBILIDADE",
                 resolver + QLatin1Char('\r')
                     + QStringLiteral("OBS: Data do documento deve ser a mesma informada na retificação da licitação - ")
                     + (dtRetif.isValid() ? dtRetif.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
                 dtRetif.isValid() ? dtRetif : QDate(1, 1, 1));
    else
        exportar(1, QStringLiteral("DISPENSA_"), "(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE", resolver, QDate());
    // Reached for plain waivers and modifications alike. The document's own name goes between
    // DISPENSA_ and the common tail, so the works documents of one process don't overwrite its
    // term.
    if (naturezaObjeto == QLatin1String("1"))
        for (const RegistrosEdital::TDocumentoObra& d : RegistrosEdital::kDocumentosObra)
            exportar(d.kind, QStringLiteral("DISPENSA_") + QLatin1String(d.nome), d.legenda, resolver, QDate());
    dm.QAnexos.Close();
}

const char* const kArquivo = "REDISPI";

// Spliced right after an AND, hence the blanks at both ends, and it needs the aliases ML and CL. A
// DISPENSA with EXECUCAO_OBRA '1' is left out, while an INEXIGIBILIDADE with '1' stays. A null
// EXECUCAO_OBRA counts as '2', since a null comparison inside the NOT would drop the row. The
// accented literals make the fromUtf8 conversion necessary where the text is used.
const char* const kModalidades = " ML.DESCMODLEI IN ('INEXIGIBILIDADE', 'INEXIGIBILIDADE ELETRÔNICA', 'DISPENSA', "
                                 "'DISPENSA ELETRÔNICA') "
                                 "AND NOT (ML.DESCMODLEI LIKE '%DISPENSA%' "
                                 "AND COALESCE(TRIM(CL.EXECUCAO_OBRA), '2') = '1') ";

// The query of record 10 and that of the works share this expression, so a process carries the
// same type in records 10 and 11.
QString Tipo_Processo()
{
    return TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"), true);
}

// Brings in the aliases MA and ML that kModalidades and the closing SQL_Da_Base conditions refer
// to. Both are inner joins, so a process without a modality drops out.
QString Modalidade()
{
    return QStringLiteral(" JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                          "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ");
}

// The process's columns, each taken once per process (they agree on every
// row of one process but for the contract's regime and the works' BDI).
const char* const kColunas[] = {"CODPUBL", "NROPUBL", "DTPUB", "DTRETIF", "TIPOCADASTRO", "NROPROCESSO_KWIM",
                                "EXERCICIOLICITACAO", "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO",
                                "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "TIPOPROCESSO", "DTABERTURA",
                                "NATUREZAOBJETO", "OBJETO", "JUSTIFICATIVA", "RAZAO", "REGIMEEXECUCAOOBRAS",
                                "VALOR", "BDI", "LEI_LICITACAO", "EMAIL"};

// The works rows of the month's waivers of works: :EMPRESA, :MES; `onde`
// adds the row's own condition.
QString Sql_Obras_Base(const QString& colunas, const QString& juncoes, const QString& onde, const QString& extra)
{
    // Each SQL_Da_Base text continues the condition before it, so it has to stay directly behind
    // its own ON or WHERE. For a left join this matters: moved to the WHERE, the condition would
    // discard the rows without a match. The publication is tested with EXISTS, so two notices in
    // the month don't multiply the works. `juncoes` must supply the alias CO that the shared
    // columns use.
    return QStringLiteral("SELECT DISTINCT ") + colunas
           + QStringLiteral(" FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("LIC")) + Modalidade() + juncoes
           + QStringLiteral(" WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND") + QString::fromUtf8(kModalidades)
           + QStringLiteral("AND EXISTS (SELECT 1 FROM PUBLICLIC P WHERE P.NUMLIC = CL.NUMLIC AND P.EDITAL = 'S' "
                            "AND EXTRACT(MONTH FROM P.DTPUB) = :MES "
                            "AND EXTRACT(YEAR FROM P.DTPUB) IN (SELECT C.MEXER FROM CADCLI C) ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ") + onde + extra
           + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML"});
}

// These are columns 1 to 9 of the works queries. Sql_Enderecos sorts by position, so a column
// added or removed here shifts the numbers in its ORDER BY.
const char* const kProcessoObra = "CL.NUMLIC, CO.NUMERO AS NUMOBRA, CO.SEQUENCIAL AS SEQOBRA, "
                                  "CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                                  "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                                  "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                                  "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP";

// The works of one process (:NUMLIC), one row per works and budget function.
QString Sql_Obras(const QString& extra)
{
    // Gives the value for works of one class and null for the others, so at most one of the three
    // activity columns is filled. TIPO_TCE '2' with activity '5' gives '05' in TIPOATIVSERVICOS
    // and null in TIPOATIVOBRA and TIPOATIVSERVICOSESP. Both arguments go to a single arg call, so
    // a percent sign inside `valor` would not be taken for a placeholder.
    const auto porClasse = [](const char* classe, const QString& valor) {
        return QStringLiteral("CASE WHEN CO.TIPO_TCE = '%1' THEN %2 END").arg(QLatin1String(classe), valor);
    };
    const QString tipo = QStringLiteral("LPAD(CO.TIPOATIV_TCE, 2, '0')");
    // The free description goes along with activity '99' alone; for any other code it is null,
    // even when text is stored. Class 1 has no description column.
    const QString descricao = QStringLiteral("CASE WHEN CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END");
    const QString colunas =
        QLatin1String(kProcessoObra) + QStringLiteral(", ") + Tipo_Processo()
        + QStringLiteral(" AS TIPOPROCESSO, CO.TIPO_TCE AS CLASSEOBJETO, ") + porClasse("1", tipo)
        + QStringLiteral(" AS TIPOATIVOBRA, ") + porClasse("2", tipo) + QStringLiteral(" AS TIPOATIVSERVICOS, ")
        + porClasse("2", descricao) + QStringLiteral(" AS DESCRATIVSERVICOS, ") + porClasse("3", tipo)
        + QStringLiteral(" AS TIPOATIVSERVICOSESP, ") + porClasse("3", descricao)
        + QStringLiteral(" AS DESCRATIVSERVICOSESP, DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, "
                         "CASE WHEN CL.FLG_TABELA_REF = 'S' THEN '1' ELSE '2' END AS UTILIZACAOPLANILHAMODELO");
    // Left joins throughout, so a process without works or budget item still yields a row, with
    // null columns. The budget line is taken from the most detailed source that has one: CDF
    // first, then CPD, then CPL. DD then turns it into function and subfunction, and two different
    // functions give two rows for the same works.
    const QString juncoes =
        QStringLiteral("LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
        + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = CL.NUMLIC AND CPD.ITEM_CADPROLIC = CPL.ITEM ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CPD"))
        + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE_FIC CDF ON CDF.NUMLIC = CL.NUMLIC AND CDF.ITEM = CPL.ITEM ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CDF"))
        + QStringLiteral("LEFT JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
        + QStringLiteral("LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CDF.FICHA, CPD.FICHA, CPL.FICHA) ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("DD"));
    // The order decides the numbering: registros11e12 numbers the works as the rows arrive, so
    // sorting by works and then by function keeps the rows of one works next to each other.
    return Sql_Obras_Base(colunas, juncoes, QStringLiteral("AND CL.NUMLIC = :NUMLIC "), extra)
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, NUMOBRA, SEQOBRA, CODFUNCAO, CODSUBFUNCAO");
}

// The addresses of one works (:SEQOBRA): its own location, then its further
// addresses.
QString Sql_Enderecos(const QString& extra)
{
    // The works' own record has no street number or district, so typed nulls hold those places and
    // give the UNION the same column list in both halves. The municipality comes from the first
    // client record.
    const QString proprio =
        QLatin1String(kProcessoObra)
        + QStringLiteral(", CO.LOCALIZACAO AS LOGRADOURO, CAST(NULL AS VARCHAR(10)) AS NUMERO, CO.BAIRRO, "
                         "CAST(NULL AS VARCHAR(100)) AS DISTRITO, "
                         "(SELECT FIRST 1 C.CID FROM CADCLI C ORDER BY C.PK_CADCLI) AS MUNICIPIO, CO.CEP, "
                         "CO.LAT_INICIAL AS LATITUDE, CO.LONG_INICIAL AS LONGITUDE, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, 0 AS ORIGEM");
    // Must list the same columns in the same order as `proprio`, because UNION pairs them by
    // position. ORIGEM 1 sorts these after the own location, which has 0.
    const QString adicional =
        QLatin1String(kProcessoObra)
        + QStringLiteral(", CE.ENDERECO AS LOGRADOURO, CE.NUMERO, CE.BAIRRO, CAST(NULL AS VARCHAR(100)) AS DISTRITO, "
                         "CE.CIDADE AS MUNICIPIO, CE.CEP, CE.LAT_INICIAL AS LATITUDE, CE.LONG_INICIAL AS LONGITUDE, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, 1 AS ORIGEM");
    // The condition on SEQUENCIAL drops rows without works, despite the left join. UNION removes
    // repeated rows within the further addresses, but one equal to the own location remains, as
    // ORIGEM differs. The ordinals are 7 for the process number, 19 for ORIGEM, 10 for the street
    // and 11 for its number; a UNION is sorted by position here because the two halves draw these
    // columns from different tables.
    return Sql_Obras_Base(proprio,
                          QStringLiteral("LEFT JOIN CADOBRA CO ON CO.PROCLIC = CL.PROCLIC ")
                              + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")),
                          QStringLiteral("AND CO.SEQUENCIAL = :SEQOBRA "), extra)
           + QStringLiteral(" UNION ")
           + Sql_Obras_Base(adicional,
                            QStringLiteral("JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC ")
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
                                + QStringLiteral("JOIN CADOBRA_ENDERECOS CE ON CE.NUMOBRA = CO.SEQUENCIAL ")
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")),
                            QStringLiteral("AND CO.SEQUENCIAL = :SEQOBRA "), extra)
           + QStringLiteral(" ORDER BY 7, 19, 10, 11");
}

// "0.00" in the suite's notation; empty for no value.
QString Valor_Texto(TClientDataSet& cds, const char* nome)
{
    const TField& f = cds.FieldByName(QLatin1String(nome));
    // The null test comes first so that an unknown value stays apart from a stored zero, which is
    // formatted like any other amount.
    return f.IsNull() ? QString() : Formata_Valor(f.AsCurrency().toDouble(), 2);
}

const char* const kCadastroObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                                   "CADASTRO DE OBRAS >> ";

// Builds the hint on where to fill in a field: "ABA DADOS" and "CEP" end in >> ABA DADOS >> CAMPO
// "CEP". The arguments are converted as UTF-8, since tab and field names carry accents.
QString Onde_Obra(const char* aba, const char* campoObra)
{
    return QString::fromUtf8(kCadastroObras) + QString::fromUtf8(aba) + QStringLiteral(" >> CAMPO \"")
           + QString::fromUtf8(campoObra) + QLatin1Char('"');
}

// One process sent, as record 10 left it for its documents and works.
struct Processo {
    QString numlic, processoKwim, exercicio, nroProcesso, tipoProcesso, naturezaObjeto, tipoCadastro;
    QDate dtRetif;
    // Looked up once for record 10 and reused by records 11 and 12, so the three agree on organ
    // and unit.
    TModuloGerador::TResponsavelEdital r;
};

// One instance serves the whole file, since the works numbering runs on from one process to the
// next. It is filled by position in GeraEDITAL_REDISPI, so the order of the members matters.
// `extra` must be the filter of the main query, so that the works follow the same selection.
struct Escritor {
    TdmGERA2024& dm;
    QString extra;
    // Record-11 lines of the file so far, the number of the current works.
    int obra = 0;
    // The client record's municipality and the checks' connections.
    QString ibge, cidade;
    // Starts empty and is handed to each coordinate check; whatever a check puts there stays alive
    // until the writer goes out of scope.
    std::shared_ptr<void> verificacoes;

    Processo registro10(TClientDataSet& cds);
    void registros11e12(const Processo& p);
    void registro12(const Processo& p, TClientDataSet& obras);
};

// Writes the record for the current row and returns what the documents and works need. Failed
// checks are logged and the line is written all the same. The caller counts this record, whereas
// the methods for 11 and 12 count their own.
Processo Escritor::registro10(TClientDataSet& cds)
{
    Processo p;
    p.numlic = campo(cds, "NUMLIC").trimmed();
    p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
    p.exercicio = campo(cds, "EXERCICIOLICITACAO");
    p.nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    p.tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    p.naturezaObjeto = campo(cds, "NATUREZAOBJETO").trimmed();
    p.tipoCadastro = campo(cds, "TIPOCADASTRO").trimmed();
    p.dtRetif = cds.FieldByName(QStringLiteral("DTRETIF")).AsDate();
    p.r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                     campo(cds, "EXERCICIOHOMOLOGACAO"));
    // An ordinary submission, type '1', sends no reason even if the process has one stored.
    const QString motivo = p.tipoCadastro == QLatin1String("1") ? QString() : campo(cds, "MOTIVOANULA");
    // The regime goes out for natures '1' and '7', the BDI for '1' alone: a process of nature '7'
    // sends its regime and an empty BDI.
    const bool obraOuEngenharia = p.naturezaObjeto == QLatin1String("1") || p.naturezaObjeto == QLatin1String("7");
    const QString regime = obraOuEngenharia ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
    const QString bdi = p.naturezaObjeto == QLatin1String("1") ? Valor_Texto(cds, "BDI") : QString();
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    const QString razao = campo(cds, "RAZAO");
    const QString email = campo(cds, "EMAIL");

    const QString processo = p.processoKwim;
    const auto erro = [&](const char* legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({QString::fromUtf8(legenda), descricao, resolver, false});
    };
    const QString tribunal = QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS");
    const QString aba = QStringLiteral("INFORMAR EM MÓDULO COMPRAS >> CAD. LICITAÇÃO >> ABA TRIBUNAL DE CONTAS - "
                                       "PROC. LICIT. ")
                        + processo;
    // 'X' is the query's mark for a rectification dated on or after the publication but without a
    // type. It also counts as different from '1', so an empty reason adds a second entry below.
    if (p.tipoCadastro == QLatin1String("X"))
        erro("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO",
             QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + processo, tribunal);
    if (p.tipoCadastro != QLatin1String("1") && motivo.trimmed().isEmpty())
        erro("(10) MOTIVO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO",
             QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + processo, tribunal);
    if (justificativa.trimmed().isEmpty())
        erro("(10) JUSTIFICATIVA DA DISPENSA/INEXIGIBILIDADE", QStringLiteral("NÃO INFORMADO."), aba);
    if (razao.trimmed().isEmpty())
        erro("(10) RAZÃO DA DISPENSA/INEXIGIBILIDADE", QStringLiteral("NÃO INFORMADO."), aba);
    // The link is one setting for the whole run, so when it is empty the error is logged again for
    // each process sent.
    if (dm.linkEdital.trimmed().isEmpty())
        erro("(10) LINK DOS DOCUMENTOS DA DISPENSA/INEXIGIBILIDADE", QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("INFORMAR EM MÓDULO BRELIX >> GERADOR CSV >> ABA PARÂMETROS - PROC. LICIT. ") + processo);
    if (email.trimmed().isEmpty())
        erro("(10) e-mail da Licitação", QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("Informar no Módulo COMPRAS/Parâmetros/Controle de e-mail/Cadastro de e-mail - PROC. "
                            "LICIT. ")
                 + processo);

    // The order and widths of these calls are the layout of record 10. `motivo`, `regime` and
    // `bdi` were emptied above where they don't apply, but their fields are still written to keep
    // the later ones in place.
    dm.Gravar_Linha(F("IN", 2, QStringLiteral("10")) + F("TF", 3, p.r.orgao) + F("ST", 8, p.r.unidade)
                        + F("ST", 4, QString()) + F("ST", 4, p.exercicio) + F("ST", 16, p.nroProcesso)
                        + F("ST", 1, p.tipoProcesso) + F("ST", 1, p.tipoCadastro) + F("ST", 150, motivo)
                        + F("ST", 1, campo(cds, "LEI_LICITACAO"))
                        + F("ST", 8, CamposCds::digitosData(cds, "DTABERTURA")) + F("ST", 1, p.naturezaObjeto)
                        + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, regime) + F("ST", 250, justificativa)
                        + F("ST", 250, razao) + F("VL", 14, Valor_Texto(cds, "VALOR")) + F("VE", 5, bdi)
                        + F("ST", 200, dm.linkEdital) + F("ST", 200, email),
                    true);
    return p;
}

void Escritor::registros11e12(const Processo& p)
{
    // The main loop is still standing on a row of CdsAux, and registro12 opens CdsAux2 inside this
    // loop, so the three levels need three different datasets.
    TClientDataSet& obras = dm.CdsAux1;
    dm.Abrir_Consulta(Sql_Obras(extra), obras,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("NUMLIC"), Variant(qint64(p.numlic.toLongLong()))}});
    for (; !obras.Eof(); obras.Next()) {
        // Counts rows, not distinct works: a works with two budget functions takes two numbers,
        // say 4 and 5, and its addresses are written under both. It isn't reset between processes,
        // so a number is not repeated within the file.
        ++obra;
        dm.Verificar_Obra_Edital(obras);
        dm.Gravar_Linha(F("IN", 2, QStringLiteral("11")) + F("TF", 3, p.r.orgao) + F("ST", 8, p.r.unidade)
                            + F("ST", 4, QString()) + F("ST", 4, campo(obras, "EXERCICIOLICITACAO"))
                            + F("ST", 16, campo(obras, "NROPROCESSOLICITATORIO"))
                            + F("ST", 15, QString::number(obra)) + F("ST", 1, campo(obras, "TIPOPROCESSO"))
                            + F("ST", 1, campo(obras, "CLASSEOBJETO")) + F("ST", 2, campo(obras, "TIPOATIVOBRA"))
                            + F("ST", 2, campo(obras, "TIPOATIVSERVICOS"))
                            + F("ST", 150, campo(obras, "DESCRATIVSERVICOS"))
                            + F("ST", 2, campo(obras, "TIPOATIVSERVICOSESP"))
                            + F("ST", 150, campo(obras, "DESCRATIVSERVICOSESP"))
                            + F("ST", 2, campo(obras, "CODFUNCAO")) + F("ST", 3, campo(obras, "CODSUBFUNCAO"))
                            + F("ST", 4, campo(obras, "CODBEMPUBLICO"))
                            + F("ST", 1, campo(obras, "UTILIZACAOPLANILHAMODELO")),
                        true);
        ++dm.Contador;
        // A process of nature '1' without any registered works still gets its record 11, from the
        // row of nulls the left joins leave, but there is no works whose addresses could be
        // fetched.
        if (!campo(obras, "SEQOBRA").trimmed().isEmpty())
            registro12(p, obras);
    }
    obras.Close();
}

// Called with `obras` on the works just written, and it must not move that dataset: the caller
// goes on from the same row. Addresses with errors are logged and still sent.
void Escritor::registro12(const Processo& p, TClientDataSet& obras)
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Enderecos(extra), cds,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("SEQOBRA"), Variant(qint64(campo(obras, "SEQOBRA").trimmed().toLongLong()))}});
    // The log names the works by its registered number, which the user can look up, and not by the
    // running number used in the file.
    const QString daObra = QStringLiteral("OBRA NÚMERO: ") + campo(obras, "NUMOBRA");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. ") + daObra;
    const auto erro = [&](const char* legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({QString::fromUtf8(legenda), descricao, resolver, false});
    };
    for (; !cds.Eof(); cds.Next()) {
        const QString logradouro = campo(cds, "LOGRADOURO");
        // Reduced before the check below, so the value tested for emptiness is the very one
        // written to the eight-character field.
        const QString cep = Somente_Numeros(campo(cds, "CEP"));
        const QString latitude = campo(cds, "LATITUDE");
        const QString longitude = campo(cds, "LONGITUDE");
        if (logradouro.trimmed().isEmpty())
            erro("(12) LOGRADOURO", naoInformado, Onde_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
        if (cep.trimmed().isEmpty())
            erro("(12) CEP", naoInformado, Onde_Obra("ABA DADOS", "CEP"));
        // The court's nine characters as stored; inside the municipality's
        // range when the client record names it.
        for (const bool ehLatitude : {true, false})
            dm.Verificar_Coordenada_Obra(ehLatitude ? latitude : longitude, ehLatitude, false, ibge, cidade,
                                         campo(obras, "NUMOBRA"),
                                         Onde_Obra("ABA DADOS ADICIONAIS",
                                                   ehLatitude ? "LATITUDE INICIAL" : "LONGITUDE INICIAL"),
                                         verificacoes);
        if (campo(cds, "CODBEMPUBLICO").trimmed().isEmpty())
            erro("(12) CÓDIGO DO BEM PÚBLICO", naoInformado, Onde_Obra("ABA TCE", "BEM PÚBLICO"));
        // `obra` still holds the number of the record 11 just written, and repeating it ties the
        // address to that works. The municipality field takes the client's IBGE code, which is
        // empty when there is no client record.
        dm.Gravar_Linha(F("IN", 2, QStringLiteral("12")) + F("TF", 3, p.r.orgao) + F("ST", 8, p.r.unidade)
                            + F("ST", 4, QString()) + F("ST", 4, campo(cds, "EXERCICIOLICITACAO"))
                            + F("ST", 16, campo(cds, "NROPROCESSOLICITATORIO")) + F("ST", 15, QString::number(obra))
                            + F("ST", 100, logradouro) + F("ST", 4, campo(cds, "NUMERO"))
                            + F("ST", 100, campo(cds, "BAIRRO")) + F("ST", 100, campo(cds, "DISTRITO"))
                            + F("ST", 100, ibge) + F("ST", 8, cep) + F("ST", 9, latitude) + F("ST", 9, longitude)
                            + F("ST", 4, campo(cds, "CODBEMPUBLICO")),
                        true);
        ++dm.Contador;
    }
    cds.Close();
}

TModuloGerador::TValores Valores(const TdmGERA2024& dm)
{
    TModuloGerador::TValores v = dm.Valores_Licitacoes_Mes();
    // The main query is bounded by :INICIO and :FIM and has no :MES parameter, so that value is
    // taken out. Removal works on the local list `v`; remove_if just moves the kept pairs forward,
    // and erase then cuts the tail.
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& par) { return par.first == QLatin1String("MES"); }),
            v.end());
    return v;
}

} // namespace REDISPI_2024_

// Returns the text of the main query, used both for the publication control and for writing the
// file, so the two see the same rows. Of several notices in the period, the one with the highest
// CODPUBL stands for the process. `extra` goes inside the inner query, where the alias CL exists,
// and must begin with its own AND.
QString TdmGERA2024::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    using namespace REDISPI_2024_;
    // TIPOCADASTRO compares rectification and publication. For a notice of 10 May, a rectification
    // of 12 May with a stored type beginning with '5' gives '5', and with no stored type 'X'; one
    // of 8 May gives '1', as does an empty date, because a comparison with null is not true. The
    // contract and works joins are left joins, so a process without either remains, but they can
    // repeat it, which the outer grouping undoes.
    const QString interna =
        QStringLiteral("SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, CL.DTRETIF, "
                       "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PUB.DTPUB "
                       "THEN COALESCE(NULLIF(SUBSTRING(COALESCE(CL.TIPOCADASTRO_TCE, '') FROM 1 FOR 1), ''), 'X') "
                       "ELSE '1' END AS TIPOCADASTRO, "
                       "CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                       "CAST(EXTRACT(YEAR FROM CL.DATAE) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                       "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                       "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, ")
        + Tipo_Processo()
        + QStringLiteral(
            " AS TIPOPROCESSO, CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
            "CL.DISCR AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
            "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CON.REGEXE AS REGIMEEXECUCAOOBRAS, "
            "CL.VALOR, OB.PERC_BDI AS BDI, "
            "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
            "AS LEI_LICITACAO, (SELECT FIRST 1 E.EMAIL FROM EMAIL E ORDER BY E.PK_EMAIL) AS EMAIL "
            "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC ")
        + SQL_Da_Base(QStringLiteral("LIC")) + Modalidade()
        + QStringLiteral("JOIN PUBLICLIC PUB ON PUB.NUMLIC = CL.NUMLIC AND PUB.EDITAL = 'S' ")
        + SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CONTRATOS CON ON CON.NUMLIC = LIC.NLICITACAO ") + SQL_Da_Base(QStringLiteral("CON"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC ") + SQL_Da_Base(QStringLiteral("OB"))
        + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND") + QString::fromUtf8(kModalidades)
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM "
                         "AND PUB.CODPUBL = (SELECT MAX(P2.CODPUBL) FROM PUBLICLIC P2 WHERE P2.NUMLIC = CL.NUMLIC "
                         "AND P2.EDITAL = 'S' AND P2.DTPUB BETWEEN :INICIO AND :FIM ")
        + SQL_Da_Base(QStringLiteral("P2")) + QStringLiteral(") ") + extra + SQL_Da_Base({"CL", "MA", "ML"});
    // One row per process: a second contract or works of it must not send
    // it twice nor control its publication twice.
    QString colunas;
    // The names must match the aliases of the inner query, and a column absent from kColunas
    // doesn't reach the reader. MIN ignores nulls: regimes null and '2' give '2', while '1' and
    // '2' give '1'. Each column is reduced separately, so regime and BDI may come from different
    // rows.
    for (const char* c : kColunas)
        colunas += QStringLiteral(", MIN(R.%1) AS %1").arg(QLatin1String(c));
    // DTPUB and NUMLIC settle the order of processes that share a number, so the sequence of the
    // file is the same from run to run.
    return QStringLiteral("SELECT R.NUMLIC") + colunas + QStringLiteral(" FROM (") + interna
           + QStringLiteral(") R GROUP BY R.NUMLIC ORDER BY NROPROCESSOLICITATORIO, DTPUB, NUMLIC");
}

void TdmGERA2024::GeraEDITAL_REDISPI_Documentos(const QString& numlic, const QString& naturezaObjeto,
                                                const QString& orgao, const QString& unidade,
                                                const QString& exercicio, const QString& processo,
                                                const QString& tipoProcesso, const QString& processoKwim,
                                                const QString& tipoCadastro, const QDate& dtRetif)
{
    // The last exported process is kept in a member, so it survives between calls;
    // GeraEDITAL_REDISPI clears it when a run starts.
    REDISPI_2024_::Exportar_Documentos(*this, m_ultimoDocumentoREDISPI, numlic, naturezaObjeto, orgao, unidade,
                                       exercicio, processo, tipoProcesso, processoKwim, tipoCadastro, dtRetif);
}

// For each process in the submission the order is record 10, its documents, then its works with
// their addresses. The later steps depend on the values registro10 returns.
void TdmGERA2024::GeraEDITAL_REDISPI()
{
    using REDISPI_2024_::campo;
    if (!Abrir_Arquivo_Edital())
        return;
    {
        // Lives until the end of the inner block, so it covers the building and running of the
        // queries and is released before Fechar_Arquivo.
        const TBasesAnteriores bases(*this);
        Contador = 0;
        // Without this, a second run whose first process equals the last one exported would skip
        // that process's documents.
        m_ultimoDocumentoREDISPI.clear();
        // Restricts the run to natures '1' and '7'. A null ESPECIETCE counts as '2', the same
        // default as in the main query, and is therefore left out.
        const QString extra =
            ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
        const QString sql = GeraEDITAL_REDISPI_Sql(extra);
        // Must come before the loop, where GeraEDITAL_Na_Remessa decides which rows belong to this
        // submission. It gets the same query and values as the reading below.
        GeraEDITAL_ControleEdital(QString::fromLatin1(REDISPI_2024_::kArquivo), sql, REDISPI_2024_::Valores(*this));
        TClientDataSet& cds = CdsAux;
        Abrir_Consulta(sql, cds, REDISPI_2024_::Valores(*this));
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        // Either pointer may be null; municipality code and name then stay empty, and the
        // coordinates are checked without them.
        const bool cliente = DM && DM->CadCli;
        REDISPI_2024_::Escritor e{*this, extra, 0, cliente ? DM->CadCli->Cidade_IBGE() : QString(),
                             cliente ? DM->CadCli->CIDADE() : QString(), {}};
        while (!cds.Eof()) {
            // A row outside this submission writes nothing and exports no documents, but still
            // goes on to Proximo_Registro, the loop's only step forward.
            if (GeraEDITAL_Na_Remessa()) {
                const REDISPI_2024_::Processo p = e.registro10(cds);
                GeraEDITAL_REDISPI_Documentos(p.numlic, p.naturezaObjeto, p.r.orgao, p.r.unidade, p.exercicio,
                                              p.nroProcesso, p.tipoProcesso, p.processoKwim, p.tipoCadastro,
                                              p.dtRetif);
                // Nature '7' counts as engineering for the regime in record 10 but has no records
                // 11 and 12.
                if (p.naturezaObjeto == QLatin1String("1"))
                    e.registros11e12(p);
                ++Contador;
            }
            Proximo_Registro();
        }
        // Contador adds up records 10, 11 and 12, so it is zero only when no process was sent,
        // whether the query found none or the control held them all back.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        QControleEdital.Close();
        QAnexos.Close();
    }
    Fechar_Arquivo();
}
