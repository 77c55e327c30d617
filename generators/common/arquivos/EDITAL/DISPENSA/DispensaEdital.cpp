// The exemption file DISPENSA of every year that includes DispensaEdital.h:
// every exemption or non-competition process the submission lists under
// DISPENSA (record 10), with its batches, items, items by batch, phase
// responsibles and price quotations, its suppliers, discounts and works, and
// its documents exported beside the package.
// Records: registro10 (the process), registro11 (batches), registro12 (items),
// registro13 (items by batch), registro14 (phase responsibles), registro15
// (price quotations), registro16 (winners' items), registro20 (accredited
// suppliers of a public call), registros30e40 (discounts and additions),
// registro50 (works).
#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/common/modulo/CamposCds.h"

namespace DISPENSA_ {

using CamposCds::campo;

// Turns the exemption processes of one entity into the lines of DISPENSA, one process at a time.
// Gerar walks the process rows on CdsAux, passes over those the submission's control does not
// hold, and drives an Escritor whose record 10 must run first, because it fills the Processo that
// the document export and the later records read. Those records run their own queries on other
// datasets, turn each row into a TValores and write it through the year's table; record 50 instead
// builds its line field by field. The checks only log: a line goes out whether or not they found
// something.
const char* const kModalidades = " ML.DESCMODLEI IN ('INEXIGIBILIDADE', 'INEXIGIBILIDADE ELETRÔNICA', 'DISPENSA', "
                                 "'DISPENSA ELETRÔNICA') "
                                 "AND NOT (ML.DESCMODLEI LIKE '%DISPENSA%' "
                                 "AND COALESCE(TRIM(CL.EXECUCAO_OBRA), '2') = '1') ";
// Characters 5 to 8 of the batch code, so 00000012 gives 0012; a null code gives an empty text
// instead of null.
const char* const kLoteOuVazio = "COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '')";
// Holds accented letters as UTF-8, so it is read with fromUtf8; QLatin1String would spoil them.
// Record 10 extends it with the name of the tab where the missing text is typed.
const char* const kCadastro = "VERIFICAR EM: COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO";

// The three queries that select TIPOPROCESSO (processes, items and works) take it from here, so a
// process has the same type in each of its records.
QString Tipo_Processo()
{
    return TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"));
}

// The entity's exemptions (:EMPRESA) with their latest notice publication;
// `condicoes`: the year's own.
QString Sql(const QString& condicoes)
{
    // The inner join on PUBLICLIC leaves out a process without a notice publication, and the MAX
    // subselect narrows several notices to the one with the highest code. TIPOCADASTRO compares
    // the rectification with that publication: published on 10 March and rectified on 15 March
    // with type 5 it gives '5', rectified on 1 March it gives '1', and a later rectification
    // without a type gives 'X'. `condicoes` is pasted between two conditions as it stands, so a
    // text that is not empty must open with AND and end in a blank.
    return QStringLiteral(
               "SELECT DISTINCT CL.PK_CADLIC, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
               "CL.ANO AS ANOEXERCICIOPROCESSO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, "
               "CL.PROCLIC AS NROPROCESSO_KWIM, ")
           + Tipo_Processo()
           + QStringLiteral(
               " AS TIPOPROCESSO, "
               "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PUB.DTPUB "
               "THEN COALESCE(NULLIF(SUBSTRING(COALESCE(CL.TIPOCADASTRO_TCE, '') FROM 1 FOR 1), ''), 'X') "
               "ELSE '1' END AS TIPOCADASTRO, "
               "CL.MOTIVO AS DSCCADASTRO, "
               "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
               "AS LEI_LICITACAO, "
               "CL.DATAE AS DTABERTURA, CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
               "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
               "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
               "WHEN UPPER(CL.DISCR7) LIKE '%MENOR ACRESCIMO%' AND CL.REDUZ = 'P' AND CL.FLG_TABELA_REF = 'S' "
               "THEN '2' ELSE '3' END AS TIPOSCRITERIO, "
               "SUBSTRING(CL.DISCR FROM 1 FOR 250) AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
               "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CL.VALOR AS VLRECURSO, "
               "CASE WHEN EXISTS (SELECT 1 FROM CADLOTELIC L WHERE L.FK_CADLIC = CL.PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L"))
           + QStringLiteral(
               ") THEN '1' ELSE '2' END AS PROCESSOPORLOTE, "
               "(SELECT FIRST 1 E.EMAIL FROM EMAIL E ORDER BY E.PK_EMAIL) AS EMAILCONTATO, "
               "CL.NUMLIC, CL.ARTIGO_INCISO, CL.DTRETIF "
               "FROM CADLIC CL "
               "JOIN MODLICANO MA ON CL.FK_MODLICANO = MA.PK_MODLICANO "
               "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
               "JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC "
               // No outer join of the contracts or items: they would give no
               // column, only repeat each process's row for DISTINCT.
               "JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' "
               "WHERE CL.COMP = '3' ")
           + condicoes
           + QStringLiteral("AND CL.EMPRESA = :EMPRESA AND")
           + QString::fromUtf8(kModalidades)
           + QStringLiteral("AND PUB.CODPUBL = (SELECT MAX(P2.CODPUBL) FROM PUBLICLIC P2 "
                            "WHERE P2.FK_CADLIC = CL.PK_CADLIC AND P2.EDITAL = 'S' ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P2")) + QStringLiteral(") ")
           + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML", "LIC", "PUB"})
           + QStringLiteral(" ORDER BY CL.PK_CADLIC, COALESCE(CL.CODTCE, CL.NUMERO)");
}

// The distinct item rows of the process (:PK_CADLIC) with the process's
// columns every item query carries.
QString Sql_Itens(const QString& colunas, const QString& juncoes, const QString& condicoes, const QString& ordem)
{
    // Columns 1 to 4 are fixed here (NROPROCESSO_KWIM, year, number, type), so the caller's own
    // begin at 5, and an order given by numbers relies on that. `juncoes` and `condicoes` are
    // pasted as they stand: they bring their own blanks and the base filter of each table they
    // add, since only CPL, CL, MA and ML are filtered here. MA and ML themselves have to come from
    // kModalidade.
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS ANOEXERCICIOPROCESSO, "
                            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, ")
           + Tipo_Processo() + QStringLiteral(" AS TIPOPROCESSO, ") + colunas
           + QStringLiteral(" FROM CADPROLIC CPL JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC")
           + QLatin1String(RegistrosEdital::kModalidade) + juncoes
           + QStringLiteral(" WHERE CL.PK_CADLIC = :PK_CADLIC ") + condicoes
           + TModuloGerador::SQL_Da_Base({"CPL", "CL", "MA", "ML"}) + QStringLiteral(" ORDER BY ") + ordem;
}

// One row per batch (every column alike: the rows of a group are one).
QString Sql_Lotes()
{
    // In the order by numbers, 5 is the batch and 6 its description. REGPRECODOC gives no column,
    // and the repeats it causes vanish in DISTINCT; its base filter sits in the outer join's ON,
    // because in WHERE it would drop the processes that have no such document. CADLOTELIC is an
    // inner join, so an item linked to no batch row gives no line.
    return Sql_Itens(QLatin1String(kLoteOuVazio) + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DESCLOTE"),
                     QStringLiteral(" LEFT JOIN REGPRECODOC DOC ON DOC.FK_CADLIC = CL.PK_CADLIC ")
                         + TModuloGerador::SQL_Da_Base(QStringLiteral("DOC"))
                         + QStringLiteral(" JOIN CADLOTELIC CLL ON CPL.FK_CADLOTELIC = CLL.PK_CADLOTELIC "),
                     QStringLiteral(" AND CPL.LOTELIC IS NOT NULL AND CL.DISCR7 LIKE '%GLOBAL%' ")
                         + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")),
                     QStringLiteral("1, 2, 3, 4, 5, 6"));
}

// An inner join: an item without its CADEST row is left out of the records that use this piece.
// The base filter follows the ON condition directly and becomes part of it.
QString Cadest()
{
    return QStringLiteral(" JOIN CADEST CE ON CE.PK_CADEST = CPL.FK_CADEST ") + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"));
}

QString Sql_Itens_Processo()
{
    return Sql_Itens(QStringLiteral("CPL.ITEM_AG AS NROITEM, CPL.CADPRO, ") + QLatin1String(RegistrosEdital::kCodItem)
                         + QStringLiteral(" AS CODITEM"),
                     Cadest(), QString(),
                     QStringLiteral("1, NROITEM, CODITEM"));
}

QString Sql_Itens_Lote()
{
    // Asks for a batch and for GLOBAL in DISCR7, as the batch query does, so a process judged by
    // item gives no row here even when it has batches registered.
    return Sql_Itens(QLatin1String(kLoteOuVazio) + QStringLiteral(" AS NROLOTE, CE.CADPRO, ")
                         + QLatin1String(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM"),
                     Cadest(), QStringLiteral(" AND CPL.LOTELIC IS NOT NULL AND CL.DISCR7 LIKE '%GLOBAL%' "),
                     QStringLiteral("NROLOTE, CODITEM, CADPRO"));
}

QString Sql_Cotacoes()
{
    return Sql_Itens(QStringLiteral("CPL.CADPRO, ") + QLatin1String(RegistrosEdital::kCodItem)
                         + QStringLiteral(" AS CODITEM, ") + QLatin1String(RegistrosEdital::kLote)
                         + QStringLiteral(" AS NROLOTE, CPL.VAMED1 AS VLCOTPRECOSUNITARIO, CPL.QUAN1 AS QUANTIDADE"),
                     Cadest(), QString(), QStringLiteral("NROLOTE, CODITEM, CADPRO"));
}

// The phase responsibles of the process (:PK_CADLIC).
QString Sql_Responsaveis()
{
    // Inner joins throughout, so a process without a session, or a session without responsibles,
    // adds no row. The session is not among the columns: a person with the same code in two
    // sessions comes once. The foreign document is taken when INSMF is null.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, "
                          "R.CODIGO_TCE AS TIPORESP, COALESCE(D.INSMF, D.ESTRANGEIRO_DOC) AS NROCPFRESP "
                          "FROM CADLIC CL "
                          "JOIN CADLIC_SESSAO S ON S.FK_CADLIC = CL.PK_CADLIC "
                          "JOIN RESPFASELIC R ON R.FK_CADLIC_SESSAO = S.PK_CADLIC_SESSAO "
                          "JOIN DESFOR D ON D.PK_DESFOR = R.FK_DESFOR "
                          "WHERE CL.PK_CADLIC = :PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base({"CL", "S", "R", "D"}) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

// The process's first publication (:PK_CADLIC, on CdsAux2): date and
// vehicle.
struct TPublicacao {
    // The date as record 10 writes it, also tested for emptiness by the publication check.
    QString data;
    // The same date as a value that can be compared with the opening date; it stays invalid when
    // no publication is found.
    QDate dia;
    QString veiculo;
    // Tells a process without any publication from one whose publication was found with blanks in
    // it.
    bool encontrada = false;
};

// The notice publication the record names (:PK_CADLIC).
QString Sql_Publicacao()
{
    // The outer join, with the base filter inside its ON, keeps a publication whose vehicle is not
    // registered: the row still comes, with its date and a null name.
    return QStringLiteral("SELECT FIRST 1 P.DTPUB AS DTPUBLICACAO, D.NOME AS VEICULOPUBLICACAO FROM PUBLICLIC P "
                          "LEFT JOIN DESFOR D ON D.PK_DESFOR = P.FK_DESFOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("D"))
           + QStringLiteral(" WHERE P.FK_CADLIC = :PK_CADLIC ") + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(" ORDER BY P.NUMLIC");
}

// Tabs and line breaks as blanks, typographic quotes and the en dash plain.
QString Limpo(const QString& texto)
{
    // The CRLF pair is replaced as one unit, so a text broken between two words gets one blank and
    // not two. The other replacements exchange one character for one and leave the length as it
    // was.
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\t', u' ');
    t.replace(QChar(0x201C), u'"');
    t.replace(QChar(0x201D), u'"');
    t.replace(QChar(0x2013), u'-');
    return t;
}

// Compares whole texts, not beginnings, so INCISO III or a text that goes on after INCISO II does
// not match. Case and outer blanks do not matter: " Art 24, inciso II" becomes ART 24, INCISO II
// and matches.
bool Artigo_24(const QString& artigo)
{
    const QString a = artigo.toUpper().trimmed();
    return a == QLatin1String("ART 24, INCISO I") || a == QLatin1String("ART 24, INCISO II")
           || a == QLatin1String("ARTIGO 24, INCISO I") || a == QLatin1String("ARTIGO 24, INCISO II");
}

// Copies what record 10 needs out of CdsAux2, so the values outlive the dataset, which the records
// after it open again with their own SQL.
TPublicacao Abrir_Publicacao(TModuloGerador& dm, const QString& pkCadlic)
{
    dm.Abrir_Consulta(Sql_Publicacao(), dm.CdsAux2, {{QStringLiteral("PK_CADLIC"), Variant(qint64(pkCadlic.toLongLong()))}});
    TPublicacao r;
    r.data = CamposCds::data(dm.CdsAux2, "DTPUBLICACAO");
    // Without a row, the day stays invalid and the vehicle empty, which is what the two checks
    // below look for.
    if (!dm.CdsAux2.Eof()) {
        r.dia = dm.CdsAux2.FieldByName(QStringLiteral("DTPUBLICACAO")).AsDate();
        r.veiculo = campo(dm.CdsAux2, "VEICULOPUBLICACAO");
    }
    r.encontrada = !dm.CdsAux2.Eof();
    return r;
}

void Verificar_Publicacao(TModuloGerador& dm, const TPublicacao& pub, const QString& processo)
{
    // A publication that was not found logs this entry and the next one as well, since its vehicle
    // is still empty. One found with a date but no vehicle logs the second alone.
    if (!pub.encontrada || pub.data.isEmpty())
        dm.Gravar_Log({QStringLiteral("Data de Publicação"),
                       QStringLiteral("Data de Publicação do Termo de Ratificação da Dispensa/Inexigibilidade deve ser "
                                      "informado: ")
                           + processo,
                       QStringLiteral("Informar em: COMPRAS > Cad.Licitação > Publicações "), false});
    if (pub.veiculo.isEmpty())
        dm.Gravar_Log({QStringLiteral("Veículo de divulgação"),
                       QStringLiteral("Nome do veículo de divulgação da Dispensa deve ser informado: ") + processo,
                       QStringLiteral("Informar em: COMPRAS > Cad.Licitação > Publicações  "), false});
}

void Verificar_Artigo(TModuloGerador& dm, TClientDataSet& cds, const QString& processo)
{
    // An entry in the log and nothing more: the process goes on to its record with this article.
    if (Artigo_24(campo(cds, "ARTIGO_INCISO")))
        dm.Gravar_Log({QStringLiteral("ARTIGO/INCISO"),
                       QStringLiteral("FOI INFORMADO ARTIGO 24, INCISO I OU II. PROC. LICIT. NRO. ") + processo
                           + QLatin1Char('.'),
                       QString::fromUtf8(kCadastro), true});
}

void Verificar_Abertura(TModuloGerador& dm, TClientDataSet& cds, const TPublicacao& pub, const QString& processo)
{
    // An empty publication date is the earliest of all.
    const QDate abertura = cds.FieldByName(QStringLiteral("DTABERTURA")).AsDate();
    // An opening on 12 March against a publication on 10 March is logged; on the same day it is
    // not. A process without an opening date passes unchecked, while one with an opening date and
    // no publication date is logged.
    if (abertura.isValid() && (!pub.dia.isValid() || abertura > pub.dia))
        dm.Gravar_Log({QStringLiteral("(10) ERRO SICOM CÓDIGO 165."),
                       QStringLiteral("DATA DE ABERTURA NÃO PODE SER MAIOR QUE A DATA DE PUBLICAÇÃO!"),
                       QStringLiteral("VERIFICAR AS PUBLICAÇÕES DO PROCESSO NRO.: ") + processo + QLatin1Char(' '),
                       false});
}

// What record 10 read of the current process, kept for the document export and the records after
// it. The one-character codes are trimmed when they are stored, so that later comparisons such as
// the one with '1' hold even if the column pads them with blanks.
struct Processo {
    QString pkCadlic, numlic, processoKwim, exercicio, nroProcesso, tipoProcesso, naturezaObjeto, porLote;
    // The registration type of record 10 and the rectification's date.
    QString tipoCadastro;
    // Invalid when the process has no rectification date. The document export reads it for
    // registration type 5 alone and has its own answer for an invalid one.
    QDate dtRetif;
    // Body, unit and consortium unit as Responsavel_Edital worked them out. The records take these
    // and not the raw ORGAO_TCE and UNIDADE_TCE of the row, so they agree across the whole
    // process.
    TModuloGerador::TResponsavelEdital r;
};

// The records of one process; record 10 reads the process from CdsAux's
// current row and keeps it for the records after it.
struct Escritor {
    TModuloGerador& dm;
    // Held by reference, so the year's TAno has to outlive the writer. Its tables are read at each
    // line written.
    const Dispensa::TAno& ano;
    // Refilled in place by record 10. Between one process and the next it still holds the earlier
    // one.
    Processo p;
    // The last process whose documents were exported.
    QString ultimoDocumento;

    // The key parameter for the queries by PK_CADLIC. It is read from p, so it names the right
    // process only after record 10 has run.
    TModuloGerador::TValores Chave() const
    {
        return {{QStringLiteral("PK_CADLIC"), Variant(qint64(p.pkCadlic.toLongLong()))}};
    }
    // Comes first for each process; the other methods have no process to work on until it has
    // filled p.
    void registro10();
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    void registro15();
    void registro16();
    // Takes the place of registro16 for process types 3 and 4; a process never gets both.
    void registro20();
    void registros30e40();
    void registro50();
};

// Short form of Formata_Campo that keeps the long line of record 50 readable; the other records
// are laid out by their tables.
QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// Packs the part of the process that opens each record after 10. The item and discount builders
// then replace year, number and type with those of their own row.
Dispensa::TCabecalho Cabecalho(const Processo& p)
{
    return {.r = p.r, .exercicio = p.exercicio, .nroProcesso = p.nroProcesso, .tipoProcesso = p.tipoProcesso};
}

void Gravar(TModuloGerador& dm, const Dispensa::TTabela* tabela, const Dispensa::TValores& v)
{
    // The table is used without a test for null, so a year has to bind every table of the records
    // it sends: 10 to 16, 20 and the one that 30 and 40 share.
    dm.Gravar_Linha(Formata_Registro(*tabela, v), true);
}

void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    // Starts from an empty Processo, so that nothing of the process before, such as its
    // rectification date, can survive into this one.
    p = Processo();
    // From here to the responsible, p is filled from CdsAux's current row. That dataset is the one
    // Gerar loops over, so no record may reopen it or move it; their queries go to the other
    // datasets.
    p.pkCadlic = campo(cds, "PK_CADLIC");
    p.numlic = campo(cds, "NUMLIC");
    p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
    p.exercicio = campo(cds, "ANOEXERCICIOPROCESSO");
    p.nroProcesso = campo(cds, "NROPROCESSO");
    p.tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    p.naturezaObjeto = campo(cds, "NATUREZAOBJETO").trimmed();
    p.porLote = campo(cds, "PROCESSOPORLOTE").trimmed();
    // The process's own type on the older control, an initial registration
    // on the new one.
    p.tipoCadastro = dm.Controle_Edital_Antigo() ? campo(cds, "TIPOCADASTRO").trimmed() : QStringLiteral("1");
    p.dtRetif = cds.FieldByName(QStringLiteral("DTRETIF")).AsDate();
    // The homologation year is empty for a process with a null DTHOM, and is handed over that way.
    p.r = dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                campo(cds, "EXERCICIOHOMOLOGACAO").trimmed());
    // One reading serves the publication check, the opening check and the record's own date and
    // vehicle, so the log and the line speak of the same publication.
    const TPublicacao pub = Abrir_Publicacao(dm, p.pkCadlic);
    const QString dtPublicacao = pub.data;
    const QString veiculo = pub.veiculo;
    const QString processo = p.processoKwim;
    Verificar_Publicacao(dm, pub, processo);
    Verificar_Artigo(dm, cds, processo);
    // Cleaned before the emptiness checks below, so a text made of nothing but tabs and line
    // breaks counts as missing. The query has already cut OBJETO and RAZAO to 250 characters,
    // while JUSTIFICATIVA arrives whole.
    const QString objeto = Limpo(campo(cds, "OBJETO"));
    const QString justificativa = Limpo(campo(cds, "JUSTIFICATIVA"));
    const QString razao = Limpo(campo(cds, "RAZAO"));
    const QString aba = QString::fromUtf8(kCadastro) + QStringLiteral(" > ABA ");
    const QString noProcesso = QStringLiteral("PROCESSO ") + processo + QLatin1Char('.');
    // This check and the two after it name the tab where the text is typed. None of them holds the
    // record back: it goes out with the field blank.
    if (objeto.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("OBJETO DA CONTRATAÇÃO"), noProcesso, aba + QStringLiteral("OBJETO"), false});
    if (justificativa.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("JUSTIFICATIVA/FUNDAMENTO CONTRATAÇÃO"), noProcesso,
                       aba + QStringLiteral("TRIBUNAL CONTAS"), false});
    if (razao.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("RAZÃO ESCOLHA FORNECEDOR"), noProcesso, aba + QStringLiteral("TRIBUNAL CONTAS"),
                       false});
    Verificar_Abertura(dm, cds, pub, processo);
    const QString tipo = p.tipoProcesso;
    // Types 3 to 6 carry the criterion. For the others it is sent empty, although the query always
    // brings one ('3' when neither the discount nor the addition rule fits).
    const bool comCriterio = tipo == QLatin1String("3") || tipo == QLatin1String("4") || tipo == QLatin1String("5")
                             || tipo == QLatin1String("6");
    // Tests the row's own type, as the query's CASE gave it: the description is left blank for '1'
    // and sent for any other, 'X' included.
    const bool comMotivo = campo(cds, "TIPOCADASTRO").trimmed() != QLatin1String("1");
    // Members not named here stay empty. The link belongs to the whole submission and not to the
    // process, so its absence is not logged here but once, at the end of Gerar.
    Dispensa::TValores v{.registro = QStringLiteral("10"),
                         .tipoCadastro = p.tipoCadastro,
                         .orgao = p.r.orgao,
                         .unidade = p.r.unidade,
                         .unidadeConsorcio = p.r.unidadeConsorcio,
                         .exercicio = p.exercicio,
                         .nroProcesso = p.nroProcesso,
                         .tipoProcesso = tipo,
                         .dscCadastro = comMotivo ? campo(cds, "DSCCADASTRO") : QString(),
                         .lei = campo(cds, "LEI_LICITACAO"),
                         .dataAbertura = CamposCds::data(cds, "DTABERTURA"),
                         .naturezaObjeto = p.naturezaObjeto,
                         .criterio = comCriterio ? campo(cds, "TIPOSCRITERIO") : QString(),
                         .objeto = objeto,
                         .justificativa = justificativa,
                         .razao = razao,
                         .vlRecurso = CamposCds::valor(cds, "VLRECURSO"),
                         .link = dm.linkEdital,
                         .dataPublicacao = dtPublicacao,
                         .veiculo = veiculo,
                         .porLote = p.porLote,
                         .email = campo(cds, "EMAILCONTATO")};
    Gravar(dm, ano.tabelas.registro10, v);
}

// The supplier columns over DESFOR DF: a foreign document only for one
// marked foreign, the supplier code otherwise.
const char* const kDocumentoFornecedor = "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF "
                                         "WHEN DF.CODTIP = '03' AND DF.ESTRANGEIRO = 'S' THEN DF.ESTRANGEIRO_DOC "
                                         "ELSE CAST(DF.CODIF AS VARCHAR(20)) END";

// The items won (:NUMLIC) or, for a public call, the accredited suppliers
// (:PK_CADLIC), with the supplier's columns.
QString Sql_Fornecedores(bool chamadaPublica)
{
    // These are columns 1 to 13 of both queries: the batch is 4, the document 6 and the item code
    // 13. The winners' query groups and orders by those numbers, so a column added, removed or
    // moved here shifts them and has to be followed there.
    const QString comum =
        QStringLiteral("CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS ANOEXERCICIOPROCESSO, "
                       "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, ")
        + QLatin1String(RegistrosEdital::kLote) + QStringLiteral(" AS NROLOTE, ")
        + QLatin1String(RegistrosEdital::kTipoDocumento) + QStringLiteral(" AS TIPODOCUMENTO, ")
        + QLatin1String(kDocumentoFornecedor) + QStringLiteral(" AS NRODOCUMENTO, ")
        + QLatin1String(RegistrosEdital::kNomeEstrangeiro)
        + QStringLiteral(" AS NOMEESTRANGEIRO, DF.CODIF, DF.PK_DESFOR, DF.INEST AS NROINSCRICAOESTADUAL, "
                         "DF.UF AS UFINSCRICAOESTADUAL, CP.CADPRO, ")
        + QLatin1String(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM");
    // Runs from the product won (CADPRO) through its detail and item up to the process, and takes
    // the supplier from the product's PROLIC row. JOIN PROLIC is glued straight to kModalidade,
    // which therefore has to end in a blank.
    const QString juncoes =
        QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                       "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                       "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                       "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC")
        + QLatin1String(RegistrosEdital::kModalidade)
        + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ");
    const QString bases = TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL", "MA", "ML", "P", "DF"});
    // The accreditation date comes from the supplier's own PROLICS row in a session of this
    // process; without the match on FK_DESFOR each item would be crossed with the dates of all
    // suppliers. DISTINCT removes equal rows, so a supplier accredited in two sessions on
    // different dates still gives two rows for an item.
    if (chamadaPublica)
        return QStringLiteral("SELECT DISTINCT ") + comum + QStringLiteral(", PL.DTCREDE AS DATACREDENCIAMENTO")
               + juncoes
               + QStringLiteral("JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                                "JOIN PROLICS PL ON PL.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                                "AND PL.FK_DESFOR = P.FK_DESFOR "
                                "WHERE CL.PK_CADLIC = :PK_CADLIC AND CP.SUBEM = 1 ")
               + bases + TModuloGerador::SQL_Da_Base({"CS", "PL"})
               + QStringLiteral(" ORDER BY NROLOTE, CODITEM, NRODOCUMENTO, DATACREDENCIAMENTO");
    // The unit price is column 14 and part of the group, and the quantity is summed over it. For
    // one supplier and item, 10 and 5 units at the same price make one row of 15, while two prices
    // make two rows. The order is batch, item, document and price.
    return QStringLiteral("SELECT ") + comum
           + QStringLiteral(", CP.VAUN1 AS VALORITEM, SUM(CP.QUAN1) AS QUANTIDADE") + juncoes
           + QStringLiteral("WHERE CL.NUMLIC = :NUMLIC AND CP.SUBEM = 1 ") + bases
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 ORDER BY 4, 13, 6, 14");
}

// The supplier's certificates, one row per type 01, 02 and 03 found (:PK_DESFOR).
QString Sql_Certidoes()
{
    // Each type is read in a derived table of its own, because FIRST 1 and ORDER BY have to act on
    // that type alone and not on the whole union. Of several certificates of one type, the one
    // with the lowest PK_DESFORCRC is taken; a type the supplier lacks gives no row.
    QStringList partes;
    for (const char* tipo : {"01", "02", "03"})
        partes << QStringLiteral("SELECT * FROM (SELECT FIRST 1 C.TIPOCERT_TCE AS TIPO, C.DOCNUMCRC AS NRO, "
                                 "C.DATAEMICRC AS DTEMISSAO, C.DATAFIM AS DTVALIDADE FROM DESFORCRC C "
                                 "WHERE C.FK_DESFOR = :PK_DESFOR AND C.TIPOCERT_TCE = '%1' ")
                          .arg(QLatin1String(tipo))
                      + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + QStringLiteral(" ORDER BY C.PK_DESFORCRC)");
    return partes.join(QStringLiteral(" UNION ALL "));
}

// The nine certificate fields: number, issue and validity of types 01, 02, 03.
QStringList Certidoes(TModuloGerador& dm, const QString& pkDesfor)
{
    // Nine empty texts to begin with, so a certificate that is not found leaves its three
    // positions blank and the list keeps its length.
    QStringList v(9);
    // On CdsAux3, because the caller is in the middle of its supplier rows on CdsAux2.
    dm.Abrir_Consulta(Sql_Certidoes(), dm.CdsAux3, {{QStringLiteral("PK_DESFOR"), Variant(qint64(pkDesfor.toLongLong()))}});
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        // Each type takes three positions: 01 starts at 0, 02 at 3 and 03 at 6, so the issue date
        // of type 02 lands on 4. A type that is no number reads as 0 and gives -3.
        const int i = (campo(dm.CdsAux3, "TIPO").trimmed().toInt() - 1) * 3;
        // Keeps the three writes below inside the list: the highest start allowed, 6, ends at
        // position 8.
        if (i < 0 || i > 6)
            continue;
        v[i] = campo(dm.CdsAux3, "NRO");
        v[i + 1] = CamposCds::data(dm.CdsAux3, "DTEMISSAO");
        v[i + 2] = CamposCds::data(dm.CdsAux3, "DTVALIDADE");
    }
    dm.CdsAux3.Close();
    return v;
}

// A company's INSS and FGTS certificates are expected.
void Verificar_Certidoes(TModuloGerador& dm, TClientDataSet& cds, const QStringList& c)
{
    // Suppliers with any other document type leave here without an entry.
    if (campo(cds, "TIPODOCUMENTO").trimmed() != QLatin1String("2"))
        return;
    // Stands in the order of the first six positions that Certidoes fills, so that legendas[i]
    // names c[i]. Positions 6 to 8, the certificate of type 03, have no legend and are not
    // checked.
    const char* const legendas[] = {
        "NÚMERO DA CERTIDÃO DE REGULARIDADE DO INSS", "DATA DE EMISSÃO DA CERTIDÃO DE REGULARIDADE DO INSS",
        "DATA DE VALIDADE DA CERTIDÃO DE REGULARIDADE DO INSS", "NÚMERO DA CERTIDÃO DE REGULARIDADE DO FGTS",
        "DATA DE EMISSÃO DA CERTIDÃO DE REGULARIDADE DO FGTS", "DATA DE VALIDADE DA CERTIDÃO DE REGULARIDADE DO FGTS"};
    // One entry for each blank position: a company without any FGTS certificate gets three, for
    // its number, issue and validity.
    for (int i = 0; i < 6; ++i)
        if (c[i].trimmed().isEmpty())
            dm.Gravar_Log({QString::fromUtf8(legendas[i]),
                           QStringLiteral("NÃO INFORMADO. CNPJ: ") + campo(cds, "NRODOCUMENTO"),
                           QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CERTIDÃO DE REGISTRO "
                                          "CADASTRAL DO FORNECEDOR"),
                           true});
}

void Escritor::registro16()
{
    TClientDataSet& cds = dm.CdsAux2;
    // Asks by NUMLIC, where record 20 and the item records ask by PK_CADLIC; the parameter has to
    // follow the query chosen.
    dm.Abrir_Consulta(Sql_Fornecedores(false), cds,
                      {{QStringLiteral("NUMLIC"), Variant(qint64(p.numlic.toLongLong()))}});
    for (; !cds.Eof(); cds.Next()) {
        // Read and checked again for each row, so a supplier that won three items has its
        // certificates looked up three times.
        const QStringList c = Certidoes(dm, campo(cds, "PK_DESFOR"));
        Verificar_Certidoes(dm, cds, c);
        RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
        Gravar(dm, ano.tabelas.registro16, Dispensa::Valores_Fornecedor("16", Cabecalho(p), cds, c));
    }
    cds.Close();
}

void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux2;
    // The public-call form of the supplier query. It has an accreditation date but no quantity and
    // no price, which the builder leaves blank.
    dm.Abrir_Consulta(Sql_Fornecedores(true), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        // The certificates fill the record's fields here; a missing one is logged for the winners
        // of record 16 and not for accredited suppliers.
        const QStringList c = Certidoes(dm, campo(cds, "PK_DESFOR"));
        RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
        // Logged with the supplier's code so that it can be found on the session's screen; the
        // line is written all the same, its date blank.
        if (campo(cds, "DATACREDENCIAMENTO").trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("DATA DE CREDENCIAMENTO"),
                           QStringLiteral("NÃO INFORMADO. Proc. Licit: ") + campo(cds, "NROPROCESSO_KWIM")
                               + QStringLiteral(" sem data de credenciamento do fornecedor cód.: ")
                               + campo(cds, "CODIF"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÃO >> CAD. LICIT. >> FASES >> "
                                          "PROPONENTES/CREDENCIAMENTO"),
                           false});
        Gravar(dm, ano.tabelas.registro20, Dispensa::Valores_Fornecedor("20", Cabecalho(p), cds, c));
    }
    cds.Close();
}

// The highest-discount (30) or lowest-addition (40) items of the process
// (:EMPRESA, :PK_CADLIC).
QString Sql_Descontos(bool acrescimo)
{
    // REGPRECODOC and CADLIC_SESSAO give no column: they demand that the process has both, and
    // DISTINCT folds the repeats they cause. The order by numbers ends at column 10, the
    // percentage. kModalidades opens and ends with a blank, and the AND before it and the one
    // after it count on that.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.ANO AS EXERCICIOPROCESSO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, "
                          "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CP.CADPRO, ")
           + QLatin1String(RegistrosEdital::kLote) + QStringLiteral(" AS NROLOTE, ")
           + QLatin1String(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM, CF.PERCF AS PERCDESCONTO, ")
           + QLatin1String(RegistrosEdital::kTipoDocumento)
           + QStringLiteral(" AS TIPODOCUMENTO, CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                            "ELSE CAST(DF.CODIF AS VARCHAR(20)) END AS NRODOCUMENTO, ")
           + QLatin1String(RegistrosEdital::kNomeEstrangeiro)
           + QStringLiteral(" AS NOMEESTRANGEIRO "
                            "FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC")
           + QLatin1String(RegistrosEdital::kModalidade)
           + QStringLiteral("JOIN REGPRECODOC DOC ON DOC.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR "
                            "JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL "
                            "WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.DTHOM IS NOT NULL "
                            "AND CL.EMPRESA = :EMPRESA AND CL.PK_CADLIC = :PK_CADLIC AND")
           + QString::fromUtf8(kModalidades)
           + (acrescimo ? QStringLiteral("AND UPPER(CL.DISCR7) LIKE '%MENOR ACRESCIMO%' AND CL.REDUZ = 'P' "
                                         "AND CL.FLG_TABELA_REF = 'S' ")
                        : QStringLiteral("AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "))
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL", "MA", "ML", "DOC", "CS", "P", "DF", "CF"})
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}

void Escritor::registros30e40()
{
    TClientDataSet& cds = dm.CdsAux6;
    // Two passes over one query and one layout, first the discounts as 30 and then the additions
    // as 40. A process whose DISCR7 has neither text gets no row in either pass and writes
    // nothing.
    for (const auto& [registro, acrescimo] : {std::pair{"30", false}, std::pair{"40", true}}) {
        dm.Abrir_Consulta(Sql_Descontos(acrescimo), cds,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("PK_CADLIC"), Variant(qint64(p.pkCadlic.toLongLong()))}});
        for (; !cds.Eof(); cds.Next())
            Gravar(dm, ano.tabelas.registro30ou40, Dispensa::Valores_Desconto(registro, Cabecalho(p), cds));
        // Closed within the loop, because the second pass opens the same dataset with the other
        // condition.
        cds.Close();
    }
}

// The works of a works exemption (:EMPRESA, :PK_CADLIC, :NUMLIC), one row per
// works and allocation found; a process without works still gives its rows.
QString Sql_Obras()
{
    // Spreads one value over three columns by the class of the works. With TIPO_TCE '2' and
    // activity 7, TIPOATIVSERVICOS gets 07 while TIPOATIVOBRA and TIPOATIVSERVICOSESP stay null.
    const auto porClasse = [](const char* classe, const QString& valor) {
        return QStringLiteral("CASE WHEN CO.TIPO_TCE = '%1' THEN %2 END").arg(QLatin1String(classe), valor);
    };
    const QString tipo = QStringLiteral("LPAD(CO.TIPOATIV_TCE, 2, '0')");
    // A free description goes with activity 99 and no other; wrapped in the class test as well, it
    // lands in at most one of its three columns.
    const QString descricao = QStringLiteral("CASE WHEN CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END");
    // The outer joins carry their base filters in ON, because in WHERE those would drop the very
    // rows the joins keep. The allocation is the first FICHA that is not null, looked for in CDFS,
    // CDF, CPD and CPL in that order. The item itself is no column: three items of one works with
    // the same allocation and the same quotation month come out as one row through DISTINCT, and
    // two allocations give two.
    return QStringLiteral("SELECT DISTINCT CO.NUMERO AS NUMOBRA, CL.PROCLIC AS NROPROCESSO_KWIM, "
                          "CL.ANO AS EXERCICIOLICITACAO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, ")
           + Tipo_Processo() + QStringLiteral(" AS TIPOPROCESSO, CO.TIPO_TCE AS CLASSEOBJETO, ")
           + porClasse("1", tipo) + QStringLiteral(" AS TIPOATIVOBRA, ") + porClasse("2", tipo)
           + QStringLiteral(" AS TIPOATIVSERVICOS, ") + porClasse("3", tipo) + QStringLiteral(" AS TIPOATIVSERVICOSESP, ")
           + porClasse("1", descricao) + QStringLiteral(" AS DESCRATIVOBRA, ") + porClasse("2", descricao)
           + QStringLiteral(" AS DESCRATIVSERVICOS, ") + porClasse("3", descricao)
           + QStringLiteral(
               " AS DESCRATIVSERVICOSESP, DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, "
               "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, "
               "CASE WHEN CL.FLG_TABELA_REF = 'S' THEN '1' ELSE '2' END AS UTILIZACAOPLANILHAMODELO, "
               "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
               "AS LEI_LICITACAO, CO.REG_EXEC_OBRA_TCE, CO.PERC_BDI, CO.LOTELIC, "
               "EXTRACT(MONTH FROM COTA.DTORC) AS MESREFORC, EXTRACT(YEAR FROM COTA.DTORC) AS EXERCICIOREFORC, "
               "CO.LOCALIZACAO AS LOGRADOURO, CO.BAIRRO, CO.CEP, CO.LAT_INICIAL AS LATITUDE, "
               "CO.LONG_INICIAL AS LONGITUDE, (SELECT FIRST 1 C.CID FROM CADCLI C WHERE 1 = 1 ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral(" ORDER BY C.PK_CADCLI) AS MUNICIPIO "
                            "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC")
           + QLatin1String(RegistrosEdital::kModalidade)
           + QStringLiteral("LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = CL.NUMLIC AND CPD.ITEM_CADPROLIC = CPL.ITEM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CPD"))
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE_FIC CDF ON CDF.NUMLIC = CL.NUMLIC AND CDF.ITEM = CPD.ITEM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CDF"))
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE_FIC_SALDOCF(:NUMLIC, -1) CDFS ON CDFS.NUMLIC = CL.NUMLIC "
                            "LEFT JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
           + QStringLiteral("LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CDFS.FICHA, CDF.FICHA, CPD.FICHA, CPL.FICHA) ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("DD"))
           + QStringLiteral("LEFT JOIN ICADORC I ON I.PK_ICADORC = CPL.FK_ICADORC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("I"))
           + QStringLiteral("LEFT JOIN CADORC COTA ON COTA.PK_CADORC = I.FK_CADORC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("COTA"))
           + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
           + QString::fromUtf8(kModalidades) + QStringLiteral("AND CL.PK_CADLIC = :PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base({"CL", "LIC", "MA", "ML"})
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, NUMOBRA, CODFUNCAO, CODSUBFUNCAO, MESREFORC, "
                            "EXERCICIOREFORC");
}

// A regime only the new law knows, for a process under the old one.
void Verificar_Regime_Obra(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString processo = QStringLiteral("PROCESSO NÚMERO: ") + campo(cds, "NROPROCESSO_KWIM");
    const auto erro = [&](const QString& legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({legenda, descricao, resolver, false});
    };
    const QString regime = campo(cds, "REG_EXEC_OBRA_TCE").trimmed();
    // LEI_LICITACAO is '1' when the article's text holds 14133 or 14.133. Regime 6 without either
    // of them is logged; regime 5 passes under both laws.
    if (campo(cds, "LEI_LICITACAO").trimmed() != QLatin1String("1")
        && (regime == QLatin1String("6") || regime == QLatin1String("7") || regime == QLatin1String("8")))
        // The law's number and year, not a layout year.
        erro(QStringLiteral("REGIME EXECUÇÃO OBRA TIPO ") + regime + QStringLiteral(" INVÁLIDO (APENAS P/ LEI ")
                 + QStringLiteral(
                     "14.133/2021)"),
             processo,
             QStringLiteral("VERIFICAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> TCE - MG"));
}

void Escritor::registro50()
{
    TClientDataSet& cds = dm.CdsAux1;
    // NUMLIC is bound beside the two keys because it feeds the CADPROLIC_DETALHE_FIC_SALDOCF
    // procedure, which takes it as an argument.
    dm.Abrir_Consulta(Sql_Obras(), cds,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("PK_CADLIC"), Variant(qint64(p.pkCadlic.toLongLong()))},
                       {QStringLiteral("NUMLIC"), Variant(qint64(p.numlic.toLongLong()))}});
    for (; !cds.Eof(); cds.Next()) {
        dm.Verificar_Obra_Edital(cds);
        Verificar_Regime_Obra(dm, cds);
        // Null is asked for first, so a percentage nobody filled in reaches the field as an empty
        // text and not as a formatted zero.
        const QString bdi =
            cds.FieldByName(QStringLiteral("PERC_BDI")).IsNull()
                ? QString()
                : Formata_Valor(Arredonda(cds.FieldByName(QStringLiteral("PERC_BDI")).AsFloat(), 2), 2);
        // March comes out as 03. A works without a quotation date has an empty month, which reads
        // as 0 and comes out as 00.
        const int mes = campo(cds, "MESREFORC").toInt();
        // The order of the pieces is the layout of the record, so a field without data is still
        // written, as an empty QString, to keep those after it in place. Body and unit come from
        // p, year, number and type from the row. Of the three pairs of activity and description,
        // at most one is filled, by the class of the works.
        dm.Gravar_Linha(f("IN", 2, QStringLiteral("50")) + f("TF", 3, p.r.orgao) + f("ST", 8, p.r.unidade)
                            + f("ST", 4, p.r.unidadeConsorcio) + f("ST", 4, campo(cds, "EXERCICIOLICITACAO"))
                            + f("ST", 16, campo(cds, "NROPROCESSOLICITATORIO")) + f("ST", 1, campo(cds, "TIPOPROCESSO"))
                            + f("ST", 1, campo(cds, "CLASSEOBJETO")) + f("ST", 2, campo(cds, "TIPOATIVOBRA"))
                            + f("ST", 150, campo(cds, "DESCRATIVOBRA")) + f("ST", 2, campo(cds, "TIPOATIVSERVICOS"))
                            + f("ST", 150, campo(cds, "DESCRATIVSERVICOS"))
                            + f("ST", 2, campo(cds, "TIPOATIVSERVICOSESP"))
                            + f("ST", 150, campo(cds, "DESCRATIVSERVICOSESP")) + f("ST", 2, campo(cds, "CODFUNCAO"))
                            + f("ST", 3, campo(cds, "CODSUBFUNCAO")) + f("ST", 4, campo(cds, "CODBEMPUBLICO"))
                            + f("ST", 1, campo(cds, "REG_EXEC_OBRA_TCE")) + f("VL2", 5, bdi)
                            + f("ST", 2, QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')))
                            + f("ST", 4, campo(cds, "EXERCICIOREFORC")) + f("ST", 4, campo(cds, "LOTELIC"))
                            + f("ST", 1, campo(cds, "UTILIZACAOPLANILHAMODELO")) + f("ST", 100, campo(cds, "LOGRADOURO"))
                            + f("ST", 4, QString()) + f("ST", 100, campo(cds, "BAIRRO")) + f("ST", 100, QString())
                            + f("ST", 50, campo(cds, "MUNICIPIO")) + f("ST", 8, Somente_Numeros(campo(cds, "CEP")))
                            + f("ST", 9, campo(cds, "LATITUDE")) + f("ST", 9, campo(cds, "LONGITUDE"))
                            + f("ST", 7, QString()),
                        true);
        // Adds to the one Gerar counts for the process itself. There the counter is compared with
        // 1 and nothing else, so it says that something was written, not how many processes.
        ++dm.Contador;
    }
    cds.Close();
}

void Escritor::registro11()
{
    TClientDataSet& cds = dm.CdsAux2;
    // Leaves CdsAux2 open at its end; the next record opens it again with its own query.
    dm.Abrir_Consulta(Sql_Lotes(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        // Built before the check, so the log names the batch exactly as the line will carry it. A
        // batch without a description is logged and still written.
        const Dispensa::TValores v = Dispensa::Valores_Item("11", Cabecalho(p), cds);
        if (v.dscLote.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo: ") + p.processoKwim
                               + QStringLiteral(". Lote: ") + v.lote,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"),
                           false});
        Gravar(dm, ano.tabelas.registro11, v);
    }
}

void Escritor::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    // Holds the items of the whole process, whether or not it has batches; which batch an item
    // belongs to is told by record 13.
    dm.Abrir_Consulta(Sql_Itens_Processo(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        Gravar(dm, ano.tabelas.registro12, Dispensa::Valores_Item("12", Cabecalho(p), cds));
}

void Escritor::registro13()
{
    TClientDataSet& cds = dm.CdsAux2;
    // Gives pairs of batch and item code and nothing else about the item, its number being in
    // record 12.
    dm.Abrir_Consulta(Sql_Itens_Lote(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        Gravar(dm, ano.tabelas.registro13, Dispensa::Valores_Item("13", Cabecalho(p), cds));
}

void Escritor::registro14()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Responsaveis(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        const Dispensa::TValores v = Dispensa::Valores_Responsavel(Cabecalho(p), cds);
        // Compared as text against one-digit bounds: codes 1 to 7 are written, while '0', '8', '9'
        // and an empty code are left out without a log entry.
        if (v.tipoResponsavel > QLatin1String("0") && v.tipoResponsavel < QLatin1String("8"))
            Gravar(dm, ano.tabelas.registro14, v);
    }
}

void Escritor::registro15()
{
    TClientDataSet& cds = dm.CdsAux2;
    // Takes the price and quantity from the item row itself, so no winner is needed and the record
    // exists for a process that has none.
    dm.Abrir_Consulta(Sql_Cotacoes(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        Gravar(dm, ano.tabelas.registro15, Dispensa::Valores_Item("15", Cabecalho(p), cds));
    cds.Close();
}

QString Valor_Opcional(TClientDataSet& cds, const char* nome)
{
    // Lets one builder serve queries with different columns: a column the query lacks gives an
    // empty text instead of a lookup on a missing field. The 4 goes with the VL4 type that the
    // tables give to price, quantity and item value.
    return cds.FindField(QLatin1StringView(nome)) ? RegistrosEdital::Valor(cds, nome, 4) : QString();
}

Dispensa::TValores Inicio(const char* registro, const Dispensa::TCabecalho& c)
{
    // The common opening of the records after 10 that are laid out by a table. Whatever is not
    // named here stays empty until the caller adds its record's own columns.
    return {.registro = QLatin1String(registro),
            .orgao = c.r.orgao,
            .unidade = c.r.unidade,
            .unidadeConsorcio = c.r.unidadeConsorcio,
            .exercicio = c.exercicio,
            .nroProcesso = c.nroProcesso,
            .tipoProcesso = c.tipoProcesso};
}

} // namespace DISPENSA_

void Dispensa::Gerar(TModuloGerador& dm, const TAno& ano)
{
    using DISPENSA_::campo;
    // When this says no, nothing has been opened here yet, and the function leaves without
    // reaching Fechar_Arquivo.
    if (!RegistrosEdital::Abrir_Arquivo_Remessa(dm, QStringLiteral("DISPENSA")))
        return;
    {
        // Belongs to the inner block, so it is gone before the file is closed at the end, and also
        // when a query raises on the way.
        const TModuloGerador::TBasesAnteriores bases(dm);
        TClientDataSet& cds = dm.CdsAux;
        dm.Abrir_Consulta(DISPENSA_::Sql(ano.condicoes), cds,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
        // Opened before the loop, which looks up each process in it.
        dm.Abrir_Controle_Edital(QStringLiteral("DISPENSA"), TModuloGerador::TControleAntigo{.doExercicio = true});
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
        // Has to start at zero: what it holds after the loop decides between an empty file and the
        // check of the link.
        dm.Contador = 0;
        // Starts with an empty process and no documents exported. One writer serves the whole
        // loop, which is how it remembers the process exported last.
        DISPENSA_::Escritor e{dm, ano, {}, {}};
        // A reference and not a copy: record 10 refills e.p in place, and the calls below see the
        // new process through it.
        const DISPENSA_::Processo& p = e.p;
        while (!cds.Eof()) {
            const QString numlic = campo(cds, "NUMLIC");
            // A process the control does not hold is passed over without a log entry. The step to
            // the next row stands after this block, so such a process does not stall the loop.
            if (dm.QControleEdital.Locate(QStringLiteral("CADLIC_NUMLIC"), {Variant(qint64(numlic.toLongLong()))})) {
                // Before this call p still holds the process written before, so nothing in the
                // block may read p ahead of it.
                e.registro10();
                // Comes after record 10 because it needs the responsible, the registration type
                // and the rectification date worked out there.
                Exportar_Documentos(dm, e.ultimoDocumento, p.numlic, p.naturezaObjeto, p.r.orgao, p.r.unidade,
                                    p.r.unidadeConsorcio, p.exercicio, p.nroProcesso, p.tipoProcesso,
                                    p.processoKwim, p.tipoCadastro, p.dtRetif);
                // '1' means the process has at least one CADLOTELIC row. The batches then go out
                // before the items and the items by batch after them, giving the order 10, 11, 12,
                // 13; without batches it is 10, 12.
                const bool porLote = p.porLote == QLatin1String("1");
                if (porLote)
                    e.registro11();
                e.registro12();
                if (porLote)
                    e.registro13();
                e.registro14();
                e.registro15();
                // Types 3 and 4 are the public calls, which have accredited suppliers in record 20
                // in place of the winners in record 16.
                if (p.tipoProcesso == QLatin1String("3") || p.tipoProcesso == QLatin1String("4"))
                    e.registro20();
                else
                    e.registro16();
                // Called for each process without a test here; the conditions of its query decide
                // whether it writes anything.
                e.registros30e40();
                // Nature '1' marks the works. A process whose ESPECIETCE is null counts as '2' in
                // the query and gets no record 50.
                if (p.naturezaObjeto == QLatin1String("1"))
                    e.registro50();
                ++dm.Contador;
            }
            dm.Proximo_Registro();
        }
        // The missing link is logged once for the file and only when a process was written; an
        // empty file has no record 10 that would carry it.
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
        else if (dm.linkEdital.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                           ano.ondeLink, false});
    }
    dm.Fechar_Arquivo();
}

Dispensa::TValores Dispensa::Valores_Item(const char* registro, const TCabecalho& c, TClientDataSet& cds)
{
    using namespace DISPENSA_;
    TValores v = Inicio(registro, c);
    // Year, number and type are taken from the row instead of the head. Body and unit stay those
    // of the head, since the item queries do not select them.
    v.exercicio = campo(cds, "ANOEXERCICIOPROCESSO");
    v.nroProcesso = campo(cds, "NROPROCESSO");
    v.tipoProcesso = campo(cds, "TIPOPROCESSO");
    // Read as optional because records 11, 12, 13 and 15 share this builder: the batch query has
    // no item code, the item query no batch, and the items by batch neither item number nor price.
    // What a query lacks stays empty, and that record's table does not write it.
    v.lote = RegistrosEdital::Opcional(cds, "NROLOTE");
    v.dscLote = RegistrosEdital::Opcional(cds, "DESCLOTE");
    v.codItem = Somente_Numeros(RegistrosEdital::Opcional(cds, "CODITEM"));
    v.nroItem = RegistrosEdital::Opcional(cds, "NROITEM");
    v.preco = Valor_Opcional(cds, "VLCOTPRECOSUNITARIO");
    v.quantidade = Valor_Opcional(cds, "QUANTIDADE");
    return v;
}

Dispensa::TValores Dispensa::Valores_Responsavel(const TCabecalho& c, TClientDataSet& cds)
{
    using namespace DISPENSA_;
    // The whole head is kept as record 10 left it: the query of the responsibles selects no year
    // and no process type.
    TValores v = Inicio("14", c);
    // The value registro14 tests afterwards to decide whether the line is written at all.
    v.tipoResponsavel = campo(cds, "TIPORESP");
    v.cpf = Extrai_Numeros(campo(cds, "NROCPFRESP"));
    return v;
}

Dispensa::TValores Dispensa::Valores_Fornecedor(const char* registro, const TCabecalho& c, TClientDataSet& cds,
                                                const QStringList& certidoes)
{
    using namespace DISPENSA_;
    // Serves records 16 and 20. Their queries share the supplier's columns, read here directly,
    // and differ in three others, which are asked for first and stay empty where they do not
    // exist.
    TValores v = Inicio(registro, c);
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    v.documento = Extrai_Numeros(campo(cds, "NRODOCUMENTO"));
    v.nomeEstrangeiro = RegistrosEdital::Opcional(cds, "NOMEESTRANGEIRO");
    v.inscricaoEstadual = Somente_Numeros(campo(cds, "NROINSCRICAOESTADUAL"));
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // Quantity and item value exist for the winners alone; record 20 leaves both empty, and its
    // table has no such fields.
    v.quantidade = Valor_Opcional(cds, "QUANTIDADE");
    v.valorItem = Valor_Opcional(cds, "VALORITEM");
    // The other way round: the accreditation date comes with the public call and is absent from
    // the winners' query.
    if (cds.FindField(QLatin1StringView("DATACREDENCIAMENTO")))
        v.dataCredenciamento = CamposCds::data(cds, "DATACREDENCIAMENTO");
    // Has to keep the order in which Certidoes fills its list: positions 0 to 2 for INSS, 3 to 5
    // for FGTS and 6 to 8 for CNDT, each as number, issue and validity. A change in one asks for
    // the same change in the other.
    QString* const campos[] = {&v.nroInss, &v.emissaoInss, &v.validadeInss, &v.nroFgts, &v.emissaoFgts,
                               &v.validadeFgts, &v.nroCndt, &v.emissaoCndt, &v.validadeCndt};
    // Stops at the shorter of the two, so a list with fewer than nine texts leaves the remaining
    // fields empty.
    for (int i = 0; i < 9 && i < certidoes.size(); ++i)
        *campos[i] = certidoes[i];
    return v;
}

Dispensa::TValores Dispensa::Valores_Desconto(const char* registro, const TCabecalho& c, TClientDataSet& cds)
{
    using namespace DISPENSA_;
    TValores v = Inicio(registro, c);
    // The query also selects the process's raw body and unit, but those of the head are kept; year
    // and number are the ones taken from the row.
    v.exercicio = campo(cds, "EXERCICIOPROCESSO");
    v.nroProcesso = campo(cds, "NROPROCESSO");
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    v.documento = Extrai_Numeros(campo(cds, "NRODOCUMENTO"));
    v.nomeEstrangeiro = RegistrosEdital::Opcional(cds, "NOMEESTRANGEIRO");
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // One column for both records: the discount in record 30 and the addition in record 40.
    v.percentual = CamposCds::valor(cds, "PERCDESCONTO");
    return v;
}

void Dispensa::Exportar_Documentos(TModuloGerador& dm, QString& ultimo, const QString& numlic,
                                   const QString& naturezaObjeto, const QString& orgao, const QString& unidade,
                                   const QString& unidadeConsorcio, const QString& exercicio, const QString& processo,
                                   const QString& tipoProcesso, const QString& processoKwim,
                                   const QString& tipoCadastro, const QDate& dtRetif)
{
    // Compares with the last process alone, which is enough because Gerar reads the rows in the
    // order of the process key, so repeated rows follow each other. An empty number equals the
    // initial value and exports nothing.
    if (numlic == ultimo)
        return;
    // Noted before anything is exported, so a process with a missing document is not tried, nor
    // logged, a second time on its next row.
    ultimo = numlic;
    // The part common to all documents of the process: for year 2024, process 15 and type 1 it
    // ends in _2024_15_1. Each document puts its own opening, such as DISPENSA_, in front.
    const QString nome = dm.Prefixo_Documento(orgao, unidade, unidadeConsorcio) + QLatin1Char('_') + exercicio
                         + QLatin1Char('_') + processo + QLatin1Char('_') + tipoProcesso;
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + processoKwim;
    const QString resolver = QString::fromUtf8(RegistrosEdital::kOndeDocumentos);
    // Told whether the process is a works, which is the same test that decides further down
    // whether the works documents are exported.
    RegistrosEdital::TDocumentosProcesso documentos(dm, numlic, naturezaObjeto == QLatin1String("1"));
    const auto exportar = [&](int kind, const QString& prefixo, const char* legenda, const QString& onde,
                              const QDate& data) {
        // Abrir has to come first: the file type and the bytes are then read from dm.QAnexos,
        // which it shares with this function. A document that is not found is logged if it has a
        // legend, so a null legend marks one that may be missing.
        if (documentos.Abrir(kind, data))
            dm.Salvar_Documento(prefixo + nome, dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                                dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        else if (legenda)
            dm.Gravar_Log({QString::fromUtf8(legenda), naoInformado, onde, false});
    };
    // An annulment or a revocation exports its own term and nothing else.
    if (tipoCadastro == QLatin1String("3") || tipoCadastro == QLatin1String("4")) {
        // Both terms are of kind 7 and share one legend; the file name tells them apart, by
        // annulment for type 3 and revocation for type 4.
        exportar(7, QLatin1String(tipoCadastro == QLatin1String("3") ? "DISPENSA_ANULACAO_" : "DISPENSA_REVOGACAO_"),
                 "(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO", resolver, QDate());
        dm.QAnexos.Close();
        // Leaves before the works documents, so an annulled works process sends its term alone.
        // The dataset is closed above because the close at the end is not reached.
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
    // Reached by a first registration and by a modification alike. The rectification's date
    // applies to the term alone; the works documents are asked for with an empty date.
    if (naturezaObjeto == QLatin1String("1"))
        for (const RegistrosEdital::TDocumentoObra& d : RegistrosEdital::kDocumentosObra)
            exportar(d.kind, QStringLiteral("DISPENSA_") + QLatin1String(d.nome), d.legenda, resolver, QDate());
    dm.QAnexos.Close();
}

const Dispensa::TTabela& Dispensa::Tabela10()
{
    // Built at the first call and kept for the rest of the program, so a year can hold its
    // address. An entry has a size but no position: its place in the list is its place in the
    // line, and moving one changes the file. The object has room for 500 characters here although
    // the query hands over at most 250.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "dscCadastro", .tipo = u"ST", .tamanho = 150, .valor = Membro<&TValores::dscCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::lei>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "tipoCriterio", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterio>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::razao>},
        {.nome = "vlRecurso", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::vlRecurso>},
        {.nome = "linkDocumentos", .tipo = u"ST", .tamanho = 1000, .valor = Membro<&TValores::link>},
        {.nome = "dtPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "veiculoPublicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
        {.nome = "emailContato", .tipo = u"ST", .tamanho = 200, .valor = Membro<&TValores::email>},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela11()
{
    // Process type is ST here, where the other tables have TF, so the opening entries are not
    // quite the same in all of them and cannot simply be copied across. The description is the one
    // field of type SE.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"SE", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela12()
{
    // Has no batch field. The item number is written from this table and no other; the later
    // records name the item by its code.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela13()
{
    // Links the other two: the batch is spelled as in record 11 and the item code as in record 12,
    // both passing through the same builder.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela14()
{
    // Type and document are the only fields beyond the head. The type has one position, in keeping
    // with the codes 1 to 7 that registro14 lets through.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoResp", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela15()
{
    // Price and quantity are VL4, which goes with the 4 passed on by Valor_Opcional. The last
    // field is bound to no member: it keeps its place in the line without a value from the
    // process.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlMinAlienBens", .tipo = u"VL", .tamanho = 6, .valor = nullptr},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela16()
{
    // The certificates come before the batch and item here, while record 20 has them at the end.
    // Both tables read the same members, so the difference lies in the order of these entries and
    // not in the builder.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&TValores::nomeEstrangeiro>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeCndt>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlItem", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::valorItem>},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela20()
{
    // The accreditation date stands where record 16 goes on to the state registration, and there
    // is neither quantity nor value. With no such field, the winners' two extra columns have
    // nowhere to go in this record.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&TValores::nomeEstrangeiro>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeCndt>},
    };
    return t;
}

const Dispensa::TTabela& Dispensa::Tabela30ou40()
{
    // One layout for both records, told apart by the first field, which the loop in registros30e40
    // fills with 30 or 40. The consortium unit is bound to no member, so the one the head carries
    // is not written here.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&TValores::nomeEstrangeiro>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlPercentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    };
    return t;
}

std::vector<TRegraLida> Dispensa::Regras(const TAno& ano)
{
    // Tells where the year's values are declared, the same place for both rules.
    const QString p = QStringLiteral("arquivos/EDITAL/DISPENSA/DispensaEdital.h TAno");
    // Puts quotes around a value, so that an empty one is still visible as a pair of quotes.
    const auto entre = [](const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
    // The conditions are given twice, as the year wrote them and set inside the complete query,
    // which shows where they take effect. The year's tables are not listed. Building the SQL here
    // opens no dataset.
    return {TRegraLida{p, QStringLiteral("ondeLink"), entre(ano.ondeLink), TTipoRegra::Palavras},
            TRegraLida{p, QStringLiteral("condicoes"), entre(ano.condicoes), TTipoRegra::Consulta,
                       DISPENSA_::Sql(ano.condicoes)}};
}
