// The contracts file of the layouts without readjustment: the contracts of
// the entity signed, sent or rectified in the month (10) with their items
// (11), allocations (12) and the contractor's signatories (13), then the
// amendments with their changed items (20, 21), the apostilles (30) and the
// terminations (40). Record 10 has 30 fields (the instrument type as TF 1;
// origin 1 only for the legal ground "DISPENSA (ART. 24)", no small-purchase
// list; the process by the contract's PROCLIC, its kind only for origin 3),
// in the year's table; the items and the amended items have no lot and
// reach the process by its number; record 12 closes with the amount, its
// source of three characters; record 20 has 15 fields (term ST 2, no value
// for kind 3, published by the amendment's own code); record 40 sends what
// is left of the contract (its value with the amendments, less what was
// liquidated).
#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace ContratosSemReajuste_ {

using T10 = Escritores::TContrato10SemReajuste;

using CamposCds::campo;
using CamposCds::data;
using TValoresSQL = TMotorGerador::TValores;

// The remedy text of most log entries about a contract's own fields. It and kNaoInformado hold
// accented UTF-8, so the code turns them into QString through U and not through QLatin1String.
const char* const kContas = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";
const char* const kNaoInformado = "NÃO INFORMADO.";

// Decodes a literal as UTF-8. Read as Latin-1, the two bytes of an accented letter would become
// two characters, and a comparison with "PREGÃO" could not match.
QString U(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Adds one entry to the log and nothing more: the caller goes on and the record is still written
// with the field as it stands. Inside this body `campo` is the caption and hides the column reader
// of that name.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

// The part before the first "/" after the first character; the whole text
// else.
QString antesDaBarra(const QString& texto)
{
    // "045/2021" gives "045". "/2021" has its bar at index 0 and comes back whole, as does a text
    // with no bar (index -1). An empty text stays empty, which Contrato10_CONTRATOS uses as the
    // sign to fall back on the contract's code.
    const qsizetype i = texto.indexOf(QLatin1Char('/'));
    return i <= 0 ? texto : texto.left(i);
}

// True when the text begins with one of the prefixes, case included. An empty text begins with
// none of the prefixes passed here, so a contract without a process drops through to the caller's
// last return.
bool comeca(const QString& texto, std::initializer_list<const char*> inicios)
{
    for (const char* i : inicios)
        if (texto.startsWith(U(i)))
            return true;
    return false;
}

// ---- record 10

// The month's contracts with their process (by its suite number) and the
// contracting signatory.
// The month's contracts on alias `alias`: the year's, else those signed,
// sent or rectified in the month.
QString periodo(const Escritores::TProprioSemReajuste& proprio, const char* alias)
{
    // The contracts, items, allocations and signatories queries take their period from here. They
    // must share it: a detail query with another period would leave a contract of CdsAux without
    // its rows, and the contract would be logged as lacking them. A year's own condition has to
    // work on the alias it is handed.
    const QString a = QLatin1String(alias);
    return proprio.periodo ? proprio.periodo(a) : Contratos::SQL_Contratos_Do_Periodo(a);
}

// Opens CdsAux, the dataset that drives the main loop and that the record 10 helpers read. The
// process comes by a LEFT JOIN, so a contract without one keeps its row with the `cl` columns
// null. The signatory and the publication date are scalar subqueries because a plain join would
// repeat the contract once per responsible person or publication.
void Abrir_Contratos(TModuloGerador& dm, const TValoresSQL& valores, const Escritores::TProprioSemReajuste& proprio)
{
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo, con.ano, con.dtassi, con.vigeni, con.vigenf, con.valcon, con.tipo_instru, "
            "con.dtpubl, con.veicpub, con.db, con.houve_retif, con.contrato_xml, con.contratonum, con.tipoco, "
            "con.objeto_completo, con.objeto, con.objeti, con.regexe, SUBSTRING(con.forpag FROM 1 FOR 255) AS forpag, "
            "con.multa_rescisoria, con.multa_inadimplencia, con.garant, con.tipoprazo_tce, con.prazo_tce, "
            "con.fundlegal, ")
            + Contratos::SQL_Unidade("codunidade")
            + QStringLiteral(
                ", cl.proclic, cl.codtce AS cl_codtce, cl.numero AS cl_numero, cl.ano AS cl_ano, "
                "CAST(EXTRACT(YEAR FROM cl.dthom) AS VARCHAR(4)) AS exerciciohomologacao, cl.dthom, "
                "cl.unidade_tce AS unidresp, cl.execucao_obra, cl.chamadapub, cl.registropreco, cl.carona, "
                "cl.processo_data, cl.licit, "
                "(SELECT FIRST 1 rf.audesp_numero FROM contratos_responsavel r JOIN desfor rf ON rf.codif = r.codif "
                "AND rf.db = r.db WHERE r.numero = con.codigo AND r.db = con.db ORDER BY r.pk_contratos_responsavel) "
                "AS cpfsignatario, "
                "(SELECT MIN(p.dtpub) FROM publiclic p WHERE p.numlic = cl.numlic AND p.db = cl.db) AS dtpub "
                "FROM contratos con "
                "LEFT JOIN cadlic cl ON cl.proclic = con.proclic AND cl.db = con.db ")
            + Contratos::SQL_Junta_Unidade() + QStringLiteral(" WHERE ") + periodo(proprio, "con")
            + QStringLiteral(" ORDER BY con.codigo"),
        dm.CdsAux, valores);
}

// The process of a contract as its number in the procurement's register.
const char* const kProcessoPorNumero = " JOIN cadlicitacao lc ON lc.nlicitacao = con.numlic AND lc.db = con.db "
                                       "JOIN cadlic cl ON cl.numlic = lc.numlic AND cl.db = lc.db ";

// Opens CdsAux1, the rows of record 11. The joins to the process are inner ones, so an item comes
// only when its contract's `numlic` finds a procurement; a contract left with no row goes to
// Sem_Itens in the main loop.
void Abrir_Itens(TModuloGerador& dm, const TValoresSQL& valores, const Escritores::TProprioSemReajuste& proprio)
{
    // `coditem` is the product's court code when it has one that is not blank, else the product's
    // own code; a `cadprotce` of spaces is trimmed to an empty text, turned to null and skipped.
    // ORDER BY 2 is the product code by its place in the select list, so a column put before it
    // changes the order.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT con.codigo AS codigo1, a.cadpro, "
                       "COALESCE(NULLIF(TRIM(c.cadprotce), ''), a.cadpro) AS coditem, "
                       "SUBSTRING(a.tabela_obra FROM 1 FOR 1) AS tabela_obra, c.codigo_sinapi, c.codigo_sicro, "
                       "a.descr_tabela_obra, a.itemplanilha_tce, a.qtd AS quantidade, a.vlunit AS valorunitario, "
                       "con.db FROM contratositemlicit a "
                       "JOIN contratos con ON a.contrato = con.codigo AND a.db = con.db")
            + QLatin1String(kProcessoPorNumero)
            + QStringLiteral("LEFT JOIN cadest c ON c.cadpro = a.cadpro AND c.db = a.db WHERE ")
            + periodo(proprio, "con") + Contratos::SQL_Com_Fornecimento() + QStringLiteral(" ORDER BY 2"),
        dm.CdsAux1, valores);
}

// An empty unit court code of an allocation reads as none: the court rejects
// an empty unit, and the allocation's body and unit name it.
void Abrir_Dotacoes(TModuloGerador& dm, const TValoresSQL& valores, const Escritores::TProprioSemReajuste& proprio)
{
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo AS codigo2, te.codaudesp AS codorgao2, "
            "COALESCE(NULLIF(TRIM(tu.codtce), ''), SUBSTRING(cd.codlo FROM 3 FOR 2) || '0' || "
            "SUBSTRING(cd.codlo FROM 5 FOR 2)) AS codunidade2, "
            "SUBSTRING(cd.cfpro FROM 1 FOR 2) AS codfuncao, SUBSTRING(cd.cfpro FROM 4 FOR 3) AS codsubfuncao, "
            "SUBSTRING(cd.cfpro FROM 8 FOR 4) AS codprograma, SUBSTRING(cd.cfpro FROM 13 FOR 4) AS idacao, "
            "SUBSTRING(cd.catec FROM 1 FOR 1) || SUBSTRING(cd.catec FROM 3 FOR 1) || "
            "SUBSTRING(cd.catec FROM 5 FOR 2) || SUBSTRING(cd.catec FROM 8 FOR 2) AS elementodespesa, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
            + QStringLiteral(" AS codfonterecursos, cd.valor, cd.ficha, con.db "
                             "FROM contratos_dotacao cd "
                             "JOIN contratos con ON con.codigo = cd.contrato AND con.db = cd.db "
                             "LEFT JOIN desdis dd ON dd.ficha = cd.ficha AND dd.db = cd.db "
                             "LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                             "LEFT JOIN tabunidade tu ON tu.codlo = cd.codlo AND tu.db = cd.db WHERE ")
            + periodo(proprio, "con") + Contratos::SQL_Com_Fornecimento()
            + QStringLiteral(" ORDER BY cd.ficha"),
        dm.CdsAux2, valores);
}

// The contractor (its own registration) and every person of the contract,
// with the registration of the representative's document.
void Abrir_Signatarios(TModuloGerador& dm, const TValoresSQL& valores, const Escritores::TProprioSemReajuste& proprio)
{
    // A subquery with the wanted column as %1, used twice below. Both uses keep the same filter
    // and order, so the kind and the code come from the same registration. The person's document
    // loses its punctuation before the comparison ("111.222.333-44" becomes "11122233344"), and a
    // null `bloq_opcao` counts as not blocked.
    const QString representante = QStringLiteral(
        "(SELECT FIRST 1 r.%1 FROM desfor r WHERE COALESCE(r.bloq_opcao, 'S') <> 'B' AND r.db = con.db "
        "AND r.audesp_numero = REPLACE(REPLACE(REPLACE(cpf.cpf, '.', ''), '/', ''), '-', '') ORDER BY r.codif) ");
    // The persons come by a LEFT JOIN, so a contract with none still has one row with a null
    // document, and its record 13 is written with the missing document logged. A person is matched
    // either by the contract's key or by its code and database. The contractor's registration is
    // an inner join: without it the contract has no row here.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT con.codigo AS codigo3, df.codif, df.codtip, df.insmf, cpf.cpf, "
                       "cpf.tipoassinatura, con.db, ")
            + representante.arg(QStringLiteral("codtip")) + QStringLiteral("AS codtiprepresentante, ")
            + representante.arg(QStringLiteral("codif"))
            + QStringLiteral("AS codifrepresentante FROM contratos con "
                             "JOIN desfor df ON df.codif = con.codif AND df.db = con.db "
                             "LEFT JOIN cpfcontratos cpf ON (cpf.fk_contratos = con.pk_contratos "
                             "OR (cpf.contrato = con.codigo AND cpf.db = con.db)) WHERE ")
            + periodo(proprio, "con") + QStringLiteral(" ORDER BY cpf.cpf"),
        dm.CdsAux3, valores);
}

// contDecLicitacao: 1 a waiver by value, 4 an adhesion to a price
// registration, 3 a waiver or unenforceability, 2 a tender; 1 without
// process.
QString origem(TClientDataSet& cds)
{
    // The order of the tests decides the result, as a process can meet several of them. A tender
    // "PREGÃO" joined through a price registration gives 4 and not 2, and a "DISPENSA" whose legal
    // ground is the article 24 text gives 1 and not 3.
    const QString licit = campo(cds, "LICIT");
    // The whole text has to be equal; another wording of the legal ground goes on to the tests
    // below.
    if (campo(cds, "FUNDLEGAL") == QLatin1String("DISPENSA (ART. 24)"))
        return QStringLiteral("1");
    // Both flags are needed: an adhesion without a price registration is classed by the text of
    // its process.
    if (campo(cds, "CARONA") == QLatin1String("S") && campo(cds, "REGISTROPRECO") == QLatin1String("S"))
        return QStringLiteral("4");
    if (licit.contains(QLatin1String("DISPENSA")) || licit.contains(QLatin1String("INEXIGIBILIDADE")))
        return QStringLiteral("3");
    if (comeca(licit, {"MAT / SERV", "OBRA", "LEIL", "PREGÃO"}))
        return QStringLiteral("2");
    // Reached also when the contract has no process, since LICIT is then null and matches none of
    // the texts above.
    return QStringLiteral("1");
}

// The process's responsible unit: its own, else the entity's of the year it
// was homologated in.
QString unidadeResponsavel(TModuloGerador& dm)
{
    // Works out the unit in three steps: the process's own, then the entity's unit of the
    // homologation year, then empty when the process has no homologation date either. It reads
    // CdsAux's current row, so it belongs inside the main loop.
    QString v = campo(dm.CdsAux, "UNIDRESP");
    const QString ano = campo(dm.CdsAux, "EXERCICIOHOMOLOGACAO").trimmed();
    // The years are compared as text, which orders four-digit years as numbers would. With a
    // current year of 2023 and a homologation in 2021 the value is asked of the database 2 years
    // back; for 2023 or later it is the current unit.
    if (v.isEmpty() && !ano.isEmpty())
        v = ano < dm.AnoAtu ? dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), dm.AnoAtu.toInt() - ano.toInt())
                            : dm.CodUnid_Resplic;
    return v;
}

// Record 10 of CdsAux's current row, its checks first.
Contratos::TContrato registro10(TModuloGerador& dm, const TTabelaCampos<T10>& campos10,
                                const Escritores::TProprioSemReajuste& proprio)
{
    // Fills a record in steps that lean on each other: the contract's own data, the origin, the
    // process, the supply and the publication. The checks write to the log in this same order, so
    // moving a step also reorders the log. No check stops the record from being written.
    TClientDataSet& c = dm.CdsAux;
    const QString A = U(kContas);
    const QString naoInformado = U(kNaoInformado);
    const QString codigo = campo(c, "CODIGO");

    T10 v;
    // Only "S" marks a rectification; a null or any other value is sent as a first registration.
    v.tipoCadastro = campo(c, "HOUVE_RETIF") == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1");
    // Has to come first: it sets the number and year that the guarantee's message cites and the
    // nature tested further down, and it returns the flags that decide whether the supply fields
    // apply.
    const Escritores::TNatureza10 n = Escritores::Contrato10_CONTRATOS(dm, v);
    const QDate dtassi = c.FieldByName(QStringLiteral("DTASSI")).AsDate();

    // The origin and the process.
    v.origem = proprio.origem ? proprio.origem(c) : origem(c);
    // For origin 1 the process's number, year, kind and responsible unit stay empty, and none of
    // the process checks runs.
    if (v.origem != QLatin1String("1")) {
        Escritores::Processo10_CONTRATOS(dm, v);
        const QDate dtProcesso = Contratos::Data_Processo(c);
        // Both dates must exist, and only a signature strictly before the process date is logged.
        // Signed on the 10th with a process date of the 12th gives an entry; signed on the 12th
        // gives none.
        if (dtassi.isValid() && dtProcesso.isValid() && dtassi < dtProcesso) {
            const QString cadastro = QStringLiteral(
                "VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> CADASTRO DE LICITAÇÃO");
            QString titulo, parte, conserto = cadastro;
            // Each origin has its own caption, its own name for the process date and, for origin
            // 3, its own place to correct it. The last branch takes origin 4 and whatever other
            // code a year's own origin function returns.
            if (v.origem == QLatin1String("2")) {
                titulo = QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. DE HOMOLOG. DA LICIT.");
                parte = QStringLiteral(", DATA DE HOMOLOGAÇÃO DA LICITAÇÃO: ");
            } else if (v.origem == QLatin1String("3")) {
                titulo = QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. DE PUB. DA DISP./INEX.");
                parte = QStringLiteral(", DATA DE PUBLICAÇÃO DO TERMO DE RATIFICAÇÃO DA DISPENSA/INEXIGIBILIDADE: ");
                conserto
                    = QStringLiteral("VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> PUBLICAÇÕES");
            } else {
                titulo = QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. ABERTURA DO PROCESSO.");
                parte = QStringLiteral(", DATA DE ABERTURA DO PROCESSO: ");
            }
            erro(dm, titulo,
                 QStringLiteral("CONTRATO: ") + codigo + QStringLiteral(", DATA DE ASSINATURA DO CONTRATO: ")
                     + Regional::DateToStr(dtassi) + QStringLiteral(", PROCESSO: ") + campo(c, "PROCLIC") + parte
                     + Regional::DateToStr(dtProcesso),
                 conserto);
        }
        // Asked only of a contract with a process, and outside the date check, so that a contract
        // logged for its dates still gets its unit.
        v.unidResp = unidadeResponsavel(dm);
    }
    // The kind of process goes with a waiver or unenforceability alone; for the other origins the
    // field stays empty.
    if (v.origem == QLatin1String("3"))
        v.tipoProcesso = Escritores::Tipo_Processo_CONTRATOS(c);

    // What goes with a supply.
    if (!n.concessao) {
        // Must run before the guarantee is tested below: it is the step that fills `garantia`, and
        // tested earlier it would be missing on every contract.
        Escritores::Fornecimento10_CONTRATOS(c, v);
        // "D" becomes "1" and "M" becomes "2". Any other value, null included, leaves the unit
        // empty, which the check below logs.
        const QString tipoPrazo = campo(c, "TIPOPRAZO_TCE");
        v.unidPrazo = tipoPrazo == QLatin1String("D") ? QStringLiteral("1")
            : tipoPrazo == QLatin1String("M")         ? QStringLiteral("2")
                                                      : QString();
        v.prazo = campo(c, "PRAZO_TCE");

        // The guarantee, the unit and the length of the term are checked only inside this branch,
        // because a concession does not have these fields filled.
        if (v.garantia.trimmed().isEmpty())
            erro(dm, QStringLiteral("GARANTIA DO CONTRATO: ") + v.numeroContrato + QLatin1Char('/') + v.anoContrato,
                 naoInformado, A);
        const QString prazoConserto
            = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES > CONTRATOS > ABA TCE");
        if (v.unidPrazo.trimmed().isEmpty())
            erro(dm, QStringLiteral("UNIDADE DE MEDIDA DO PRAZO PARA ENTREGA DO OBJETO OU EXECUÇÃO DO CONTRATO"),
                 QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo, prazoConserto);
        if (v.prazo.trimmed().isEmpty())
            erro(dm, QStringLiteral("PRAZO DE EXECUÇÃO"), QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo,
                 prazoConserto);
    }

    // Runs after the supply block, so the number, signature and nature entries come after the
    // guarantee and term ones in the log.
    Escritores::Conferir_Numero10_CONTRATOS(dm, v, n);
    // The && keeps Sem_Obra from being asked about contracts of another nature.
    if (v.natureza == QLatin1String("1") && Contratos::Sem_Obra(dm, codigo))
        erro(dm, QStringLiteral("OBRAS NÃO INFORMADAS PARA O CONTRATO DE OBRA: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA OBRAS"));
    // This step fills the signatory's document, the publication date and the vehicle, besides
    // checking them. The record must not be formatted, nor the result built, before it.
    Escritores::Publicacao10_CONTRATOS(dm, v);

    // The table is the caller's, so years that differ only in widths or in the list of fields
    // share this whole method.
    dm.Gravar_Linha(Formata_Registro(campos10, v), true);
    // What the later records need from this one: the code and database to find the detail rows,
    // the key written into records 11 to 13, the signatory to compare in record 13, and the flags
    // that skip items and allocations. The values are matched by position, so their order must
    // follow TContrato's.
    return {codigo, campo(c, "DB"), v.chave, v.cpfSignatario, n.natureza, n.concessao, n.semNatureza};
}

// ---- records 11 to 13

// An item of the contract: CdsAux1's current row.
void registro11(TModuloGerador& dm, const Contratos::TContrato& c)
{
    // The record is a chain of formatted fields, so the order of the terms is the layout itself.
    // The key repeats that of record 10, which ties the item to its contract. The nature is handed
    // to Campos_Item_Obra with the item, and both amounts are formatted with four decimals.
    TClientDataSet& i = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Contratos::Campos_Item_Obra(dm, i, QStringLiteral("(11)"), c.natureza, c.codigo)
                        + Formata_Campo(QStringLiteral("VL4"), 14,
                                        Formata_Valor(i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4))
                        + Formata_Campo(QStringLiteral("VL4"), 14,
                                        Formata_Valor(i.FieldByName(QStringLiteral("VALORUNITARIO")).AsFloat(), 4)),
                    true);
}

// An allocation of the contract: CdsAux2's current row.
void registro12(TModuloGerador& dm, const Contratos::TContrato& c)
{
    // Reads the row the caller has put CdsAux2 on. A body code of "2" is padded to "02", and the
    // amount is formatted with two decimals, unlike the four of the items.
    TClientDataSet& d = dm.CdsAux2;
    // The field between the action and the expense element is sent as four blanks. It has to stay
    // in the chain, or every field after it would shift four places to the left.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Formata_Campo(QStringLiteral("ST"), 2,
                                        TModuloGerador::Zeros_Esquerda(campo(d, "CODORGAO2").toInt(), 2))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(d, "CODUNIDADE2"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(d, "CODFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(d, "CODSUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(d, "CODPROGRAMA"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(d, "IDACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, QStringLiteral("    "))
                        + Formata_Campo(QStringLiteral("ST"), 6, campo(d, "ELEMENTODESPESA"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(d, "CODFONTERECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        Formata_Valor(d.FieldByName(QStringLiteral("VALOR")).AsFloat(), 2)),
                    true);
}

// ---- records 20 and 21

struct T20 {
    // The texts of one record 20. Members start empty, and `valor`, `descricao` and
    // `novaDataTermino` stay so for the kinds of amendment that do not carry them. `seq` is the
    // number that the records 21 of the amendment repeat.
    QString seq, codigoSicom, unidade, numeroContrato, assinaturaContrato, numeroTermo, assinatura,
        tipoAlteracaoValor, tipo, descricao, novaDataTermino, valor, publicacao, veiculo;
};

// The entries are written in the order listed, so the order is the layout. The table is a
// function's static: it is built on the first call, and the reference it returns remains valid
// afterwards.
const TTabelaCampos<T20>& campos20()
{
    static const TTabelaCampos<T20> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codAditivo", .tipo = u"ST", .tamanho = 15, .valor = Membro<&T20::seq>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T20::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T20::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T20::numeroContrato>},
        {.nome = "dataAssinaturaContOriginal", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::assinaturaContrato>},
        {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T20::numeroTermo>},
        {.nome = "dtAssinaturaTermoAditivo", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::assinatura>},
        {.nome = "tipoAlteracaoValor", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T20::tipoAlteracaoValor>},
        {.nome = "tipoTermoAditivo", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T20::tipo>},
        {.nome = "dscAlteracao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&T20::descricao>},
        {.nome = "novaDataTermino", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::novaDataTermino>},
        {.nome = "valorAditivo", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T20::valor>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::publicacao>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T20::veiculo>},
    };
    return t;
}

// An annulment marker of a contract is no amendment of it.
const char* const kNaoAnulacao =
    " NOT (COALESCE(t.valor, 0) < 0 AND t.termo = '00000/00' AND t.descricao STARTING WITH 'ANULADO') ";
// Both the amendments and their items are filtered by this text, so they cover the same amendments
// of the month. It expects the amendment under the alias `t`. A null sending date does not exclude
// an amendment launched in the month, since the other side of the OR is enough.
const char* const kTermoDoMes = " (t.dtlan BETWEEN :INI AND :FIM OR t.dtenvio_tce BETWEEN :INI AND :FIM) ";

// The earliest publication sent to the court of the amendment: `coluna` of it.
QString publicacao(const char* coluna, const char* nome)
{
    // Called once for the date and once for the vehicle. The two columns belong to the same
    // publication because the order ends in the table's key: with the date alone, two publications
    // of one day could give the date of one and the vehicle of the other.
    return QStringLiteral("(SELECT FIRST 1 p.") + QLatin1String(coluna)
        + QStringLiteral(" FROM contratos_publicacoes p WHERE p.codadit = t.codigo AND p.db = t.db "
                         "AND p.envia_tce = 'S' ORDER BY p.dtpub NULLS LAST, p.pk_contratos_publicacoes) AS ")
        + QLatin1String(nome);
}

// Opens CdsAux4, one row per amendment. The order of the rows matters beyond looks, because
// `aditamentos` numbers the amendments as it reads them.
void Abrir_Aditamentos(TModuloGerador& dm, const TValoresSQL& valores, const Escritores::TProprioSemReajuste& proprio)
{
    // The year's own subquery takes the place of `publicacao` for both columns. It has to name its
    // result by the second argument, as registro20 reads DATAPUBLICACAO by that name.
    const auto publicada = proprio.publicacaoAditamento ? proprio.publicacaoAditamento : publicacao;
    // A null kind becomes 6 and so carries its description. A null or zero value falls into
    // alteration '3', which is sent without a value. The default order "2, 5, 10" is the contract,
    // its signature date and the term, counted with the unit as one column; a column inserted
    // before them needs these numbers changed.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT t.pk_contratosaditamento, t.contrato, con.codigo AS codigo4, ")
            + Contratos::SQL_Unidade("codunidade5")
            + QStringLiteral(", con.dtassi AS dataassinaturacontoriginal, con.contrato_xml, con.contratonum, "
                             "COALESCE(t.tipo_tce, 6) AS tipotermoaditivo, "
                             "SUBSTRING(t.descricao FROM 1 FOR 250) AS descricaoalteracao, "
                             "t.termo AS nroseqtermoaditivo, t.dtlan AS dataassinaturatermoaditivo, "
                             "t.dataencerramento AS novadatatermino, t.valor AS valoraditivo, ")
            + publicada("dtpub", "datapublicacao") + QStringLiteral(", ")
            + publicada("nome_veicpub", "veiculodivulgacao")
            + QStringLiteral(", CASE WHEN t.valor > 0 THEN '1' WHEN t.valor < 0 THEN '2' ELSE '3' END "
                             "AS tipoalteracaovalor, COALESCE(con.tipoco, '0') AS naturezaobjeto, con.db "
                             "FROM contratosaditamento t "
                             "JOIN contratos con ON con.codigo = t.contrato AND con.db = t.db")
            + Contratos::SQL_Junta_Unidade() + QStringLiteral(" WHERE ") + Contratos::SQL_Da_Entidade()
            + Contratos::SQL_Com_Fornecimento() + QStringLiteral(" AND ") + QLatin1String(kTermoDoMes)
            + QStringLiteral(" AND ") + QLatin1String(kNaoAnulacao) + QStringLiteral("ORDER BY ")
            + QLatin1String(proprio.ordemAditamentos ? proprio.ordemAditamentos : "2, 5, 10"),
        dm.CdsAux4, valores);
}

// Opens CdsAux5, the rows of record 21, sorted by product. The contract, term, launch date and
// database are selected because `aditamentos` finds an amendment's rows by these four.
void Abrir_Itens_Aditados(TModuloGerador& dm, const TValoresSQL& valores)
{
    // An item going from 100 to 130 gives kind 1 and +30; from 100 to 80 gives kind 2 and -20,
    // sent as 20. The GROUP BY lists the 13 columns before the sum by position, so a new column
    // must be put before the SUM and added to the list.
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT t.contrato, t.termo, t.dtlan, a.cadpro, COALESCE(NULLIF(TRIM(d.cadprotce), ''), a.cadpro) AS "
            "coditem, SUBSTRING(ci.tabela_obra FROM 1 FOR 1) AS tabela_obra, d.codigo_sinapi, d.codigo_sicro, "
            "ci.descr_tabela_obra, ci.itemplanilha_tce, "
            "CASE WHEN a.qtd_aditada > a.qtd_anterior THEN '1' ELSE '2' END AS tipoalteracao, "
            "a.vl_unitario AS valorunit, t.db, SUM(a.qtd_aditada - a.qtd_anterior) AS qtdacrescdescresc "
            "FROM contratos_itensadit a "
            "JOIN contratosaditamento t ON t.codigo = a.codadit AND t.db = a.db "
            "JOIN contratos con ON con.codigo = t.contrato AND con.db = t.db")
            + QLatin1String(kProcessoPorNumero)
            + QStringLiteral("LEFT JOIN cadest d ON d.cadpro = a.cadpro AND d.db = a.db "
                             "LEFT JOIN contratositemlicit ci ON ci.contrato = con.codigo AND ci.db = con.db "
                             "AND ci.cadpro = a.cadpro WHERE ")
            + Contratos::SQL_Da_Entidade()
            + QStringLiteral(" AND (a.qtd_aditada <> a.qtd_anterior OR a.vl_unitario <> a.vl_unitario_ant) AND ")
            + QLatin1String(kTermoDoMes)
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 ORDER BY 4"),
        dm.CdsAux5, valores);
}

// The amendment of CdsAux4's current row, numbered `seq` in the file.
void registro20(TModuloGerador& dm, const QString& seq)
{
    // Writes the record whatever the checks find; they only log. The same row is read again by the
    // caller to decide on the items, so this method must leave CdsAux4 where it is.
    TClientDataSet& c = dm.CdsAux4;
    const QString codigo = campo(c, "CODIGO4");
    const QString termo = campo(c, "NROSEQTERMOADITIVO");
    T20 v;
    v.seq = seq;
    v.codigoSicom = dm.CodigoSicom;
    v.unidade = campo(c, "CODUNIDADE5");
    if (v.unidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    v.numeroContrato = Contratos::Numero_Do_Contrato(dm, c, "(20)", codigo);
    v.assinaturaContrato = data(c, "DATAASSINATURACONTORIGINAL");
    Contratos::Sem_Assinatura_Do_Contrato(dm, "(20)", codigo, v.assinaturaContrato);
    // The number is delivered in the second argument, and false means that it could not be read
    // from the term.
    if (!Contratos::Numero_Termo(termo, v.numeroTermo))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(20)"), QStringLiteral("DO TERMO"), codigo, termo);
    v.assinatura = data(c, "DATAASSINATURATERMOADITIVO");
    v.tipoAlteracaoValor = campo(c, "TIPOALTERACAOVALOR");
    // Padded to two digits, 6 becoming "06". The tests of the kind below compare with the padded
    // form.
    v.tipo = TModuloGerador::Zeros_Esquerda(c.FieldByName(QStringLiteral("TIPOTERMOADITIVO")).AsInteger(), 2);
    v.veiculo = Contratos::Conferir_Publicacao_Termo(dm, c, codigo, termo);
    // The sign travels in the alteration kind, so the value goes without it: -1500.00 is sent as
    // kind 2 with 1500.00. For kind 3 the value is left empty and not zero.
    if (v.tipoAlteracaoValor != QLatin1String("3"))
        v.valor = Formata_Valor(std::fabs(c.FieldByName(QStringLiteral("VALORADITIVO")).AsFloat()), 2);
    // The description is sent for these two kinds and left blank for the others. A null kind
    // arrives here as "06" and so takes this branch.
    if (v.tipo == QLatin1String("06") || v.tipo == QLatin1String("14"))
        v.descricao = campo(c, "DESCRICAOALTERACAO");
    // Only kinds 07 and 13 report a new end date; for the rest the field stays empty even if the
    // row has one.
    if (v.tipo == QLatin1String("07") || v.tipo == QLatin1String("13"))
        v.novaDataTermino = data(c, "NOVADATATERMINO");
    v.publicacao = data(c, "DATAPUBLICACAO");
    dm.Gravar_Linha(Formata_Registro(campos20(), v), true);
}

// An item the amendment `seq` changed: CdsAux5's current row.
void registro21(TModuloGerador& dm, const QString& seq, int natureza, const QString& codigo)
{
    // `seq` is the amendment code just written in record 20 and is the only link between the two.
    // The quantity is sent without its sign, since TIPOALTERACAO already says whether it was added
    // or removed; the unit value keeps its own.
    TClientDataSet& c = dm.CdsAux5;
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21")) + Formata_Campo(QStringLiteral("ST"), 15, seq)
            + Contratos::Campos_Item_Obra(dm, c, QStringLiteral("(21)"), natureza, codigo)
            + Formata_Campo(QStringLiteral("IN"), 1, campo(c, "TIPOALTERACAO"))
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(std::fabs(c.FieldByName(QStringLiteral("QTDACRESCDESCRESC")).AsFloat()), 4))
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(c.FieldByName(QStringLiteral("VALORUNIT")).AsFloat(), 4)),
        true);
}

// Builds the key that joins amendments to their items. Both sides must go through this method with
// the same four parts, or no item would be found. The day goes in as a Julian day number, so the
// key does not depend on how a date is shown as text.
QString chaveAditamento(const QString& contrato, const QString& termo, const QDate& dia, const QString& db)
{
    return CamposCds::TLinhasPorChave::chave({contrato, termo, QString::number(dia.toJulianDay()), db});
}

// Writes each amendment followed at once by its changed items. The works details and the nature
// matter only to the shared record 21; a year's own writer gets the sequence alone.
void aditamentos(TModuloGerador& dm, TListasRemessa& listas, const TValoresSQL& valores,
                 const Escritores::TProprioSemReajuste& proprio)
{
    Abrir_Aditamentos(dm, valores, proprio);
    if (proprio.abrirItensAditados)
        proprio.abrirItensAditados(dm, valores);
    else
        Abrir_Itens_Aditados(dm, valores);
    // Indexes the rows of CdsAux5 by amendment, so that the loop does not search the dataset each
    // time. The index hands back row numbers, so CdsAux5 must stay open and unchanged until the
    // loop ends. A year's own query has to bring CONTRATO, TERMO, DTLAN and DB for it.
    const CamposCds::TLinhasPorChave itensAditados(dm.CdsAux5, [&dm] {
        return chaveAditamento(campo(dm.CdsAux5, "CONTRATO"), campo(dm.CdsAux5, "TERMO"),
                               dm.CdsAux5.FieldByName(QStringLiteral("DTLAN")).AsDate(), campo(dm.CdsAux5, "DB"));
    });
    // Starts again in each file; the first amendment is 1. The same text goes into record 20 and
    // its records 21.
    int sequencia = 0;
    for (; !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
        const QString seq = QString::number(++sequencia);
        registro20(dm, seq);
        // Only the record 20 is counted here; the items below do not raise the counter, unlike the
        // items of record 11.
        ++dm.Contador;
        const QString tipo
            = TModuloGerador::Zeros_Esquerda(dm.CdsAux4.FieldByName(QStringLiteral("TIPOTERMOADITIVO")).AsInteger(), 2);
        // A search inside a text, which works because the kind has two digits: an unpadded "1"
        // would be found within "10" and "11". The `continue` still moves CdsAux4 on, as the step
        // is in the loop's header.
        if (!QStringLiteral("09,10,11,14").contains(tipo))
            continue;
        // The works natures are the whole kind 1 or 7.
        bool ok = false;
        // The whole text is read as a number, so "01" gives 1 and "07" gives 7, while a text that
        // is not a number counts as 0.
        int natureza = campo(dm.CdsAux4, "NATUREZAOBJETO").toInt(&ok);
        if (!ok)
            natureza = 0;
        const QString codigo = campo(dm.CdsAux4, "CODIGO4");
        const QString termo = campo(dm.CdsAux4, "NROSEQTERMOADITIVO");
        // DATAASSINATURATERMOADITIVO is the launch date under another name, the same column that
        // the index reads as DTLAN.
        const std::span<const int> itens = itensAditados.linhas(chaveAditamento(
            codigo, termo, dm.CdsAux4.FieldByName(QStringLiteral("DATAASSINATURATERMOADITIVO")).AsDate(),
            campo(dm.CdsAux4, "DB")));
        // The dataset is moved to the row before anything is read from it, since both the list of
        // products and the record writers work on CdsAux5's current row.
        for (const int linha : itens) {
            dm.CdsAux5.setRecNo(linha);
            listas.listaItensRemessa << campo(dm.CdsAux5, "CADPRO");
            if (proprio.registro21)
                proprio.registro21(dm, seq);
            else
                registro21(dm, seq, natureza, codigo);
        }
        // Reached only for the four kinds let through above, which is why a term of another kind
        // without items gives no entry. The record 20 is already written by then.
        if (itens.empty())
            erro(dm, QStringLiteral("(21) ITENS ADITADOS"),
                 QStringLiteral("CONTRATO: ") + codigo + QStringLiteral(", TERMO: ") + termo
                     + QStringLiteral(". É OBRIGATÓRIO INFORMAR OS ITENS DO ADITAMENTO PARA TERMOS ADITIVOS TIPO "
                                      "\"09\", \"10\", \"11\" OU \"14\"."),
                 QStringLiteral("INFORMAR EM CONTAS/COMPRAS > CONTRATOS > ABA \"ADITAMENTOS/AJUSTES\""));
    }
    // Closed only now, because the index built above refers to rows of CdsAux5.
    dm.CdsAux4.Close();
    dm.CdsAux5.Close();
}

// ---- records 30 and 40

struct T30 {
    // The texts of one record 30. There is no sequence member: the apostille is told by the
    // contract, its signature date and its own number.
    QString codigoSicom, unidade, numeroContrato, assinaturaContrato, tipo, numeroTermo, data, tipoAlteracao,
        descricao, valor;
};

// The body's code is typed ST here and in record 40, but TF in records 10 and 20. The number is an
// IN of 3, where an amendment's is an ST of 2, so the entries cannot be copied from one table to
// another.
const TTabelaCampos<T30>& campos30()
{
    static const TTabelaCampos<T30> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'3', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T30::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T30::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T30::numeroContrato>},
        {.nome = "dtAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T30::assinaturaContrato>},
        {.nome = "tipoApostila", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T30::tipo>},
        {.nome = "nroSeqApostila", .tipo = u"IN", .tamanho = 3, .valor = Membro<&T30::numeroTermo>},
        {.nome = "dataApostila", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T30::data>},
        {.nome = "tipoAlteracaoApostila", .tipo = u"IN", .tamanho = 1, .valor = Membro<&T30::tipoAlteracao>},
        {.nome = "dscAlteracao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&T30::descricao>},
        {.nome = "valorApostila", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T30::valor>},
    };
    return t;
}

// The texts of one record 40. `valor` is the balance worked out by registro40 and not a column of
// the query.
struct T40 {
    QString codigoSicom, unidade, numeroContrato, assinaturaContrato, data, valor;
};

// The last field keeps the name "vlContrato", but what is put in it is what remains of the
// contract at its termination.
const TTabelaCampos<T40>& campos40()
{
    static const TTabelaCampos<T40> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'4', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T40::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T40::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T40::numeroContrato>},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T40::assinaturaContrato>},
        {.nome = "dataRescisao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T40::data>},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T40::valor>},
    };
    return t;
}

// The apostille of CdsAux6's current row.
void registro30(TModuloGerador& dm, const Escritores::TProprioSemReajuste& proprio)
{
    // Fills and checks one apostille, reading CdsAux6's current row. The number, the kind, the
    // kind of alteration and the description are required, and each one missing gets its own log
    // entry; the record is written all the same.
    TClientDataSet& c = dm.CdsAux6;
    const QString naoInformado = U(kNaoInformado);
    const QString codigo = campo(c, "CODIGO");
    const QString termo = campo(c, "NROSEQAPOSTILA");
    const QString apostilas = QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Apostilamentos");
    T30 v;
    v.codigoSicom = dm.CodigoSicom;
    v.unidade = campo(c, "CODUNIDADE");
    if (v.unidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    v.numeroContrato = Contratos::Numero_Do_Contrato(dm, c, "(30)", codigo);
    v.assinaturaContrato = data(c, "DTASSI");
    Contratos::Sem_Assinatura_Do_Contrato(dm, "(30)", codigo, v.assinaturaContrato);
    // A blank number and an unreadable one are different entries, and the blank case is settled
    // first so that the reader is never called with an empty term. A year's own reader must
    // deliver the number in its second argument, as Numero_Termo does, and return false when it
    // cannot.
    if (termo.trimmed().isEmpty())
        erro(dm, QStringLiteral("Número do Termo da apostila: Contrato ") + codigo, naoInformado, apostilas);
    else if (!(proprio.numeroApostila ? proprio.numeroApostila(termo, v.numeroTermo)
                                      : Contratos::Numero_Termo(termo, v.numeroTermo)))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(30)"), QStringLiteral("DA APOSTILA"), codigo, termo);
    v.tipo = campo(c, "TIPOAPOSTILA");
    v.data = data(c, "DATAAPOSTILA");
    v.tipoAlteracao = campo(c, "TIPOALTERACAO");
    v.descricao = campo(c, "DESCALTERACAO");
    if (v.tipo.trimmed().isEmpty())
        erro(dm, QStringLiteral("Tipo de apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (v.tipoAlteracao.trimmed().isEmpty())
        erro(dm, QStringLiteral("Tipo de alteração da apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (v.descricao.trimmed().isEmpty())
        erro(dm, QStringLiteral("Descrição da alteração: Contrato ") + codigo, naoInformado, apostilas);
    // Alteration kind 3 sends a zero value whatever the row holds, while record 20 leaves the
    // value of its kind 3 empty.
    v.valor = Formata_Valor(
        v.tipoAlteracao == QLatin1String("3") ? 0.0 : c.FieldByName(QStringLiteral("VALORAPOSTILA")).AsFloat(), 2);
    dm.Gravar_Linha(Formata_Registro(campos30(), v), true);
}

// The termination of cdsAux7's current row: the contract's value with its
// amendments, less what was liquidated before the system and in the year
// up to the termination.
void registro40(TModuloGerador& dm)
{
    // Reads the sums prepared by the query in `apostilasERescisoes` and works out the balance; the
    // rest repeats the identification and checks of the other records.
    TClientDataSet& c = dm.cdsAux7;
    const QString codigo = campo(c, "CODIGO");
    // Amounts become whole ten-thousandths before they are added, so that the small errors of
    // binary fractions do not pile up and tip the rounding to cents.
    const auto valor = [&c](const char* coluna) {
        return std::llround(c.FieldByName(QLatin1StringView(coluna)).AsFloat() * 10000.0);
    };
    // For 10000.00 of contract, 2500.00 of amendments, 3000.00 liquidated before and 4500.50 in
    // the year, the sum is 49995000 ten-thousandths, sent as 4999.50. The amendments come in with
    // their sign, so a reduction lowers the balance.
    const long long resto = valor("VALCON") + valor("VALORADIT") - valor("LIQUIDADOANT") - valor("VALORLIQ");
    T40 v;
    v.codigoSicom = dm.CodigoSicom;
    v.unidade = campo(c, "CODUNIDADE");
    if (v.unidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    v.numeroContrato = Contratos::Numero_Do_Contrato(dm, c, "(40)", codigo);
    v.assinaturaContrato = data(c, "DTASSI");
    Contratos::Sem_Assinatura_Do_Contrato(dm, "(40)", codigo, v.assinaturaContrato);
    v.data = data(c, "DATARESCISAO");
    v.valor = Formata_Valor(double(resto) / 10000.0, 2);
    dm.Gravar_Linha(Formata_Registro(campos40(), v), true);
}

// Two independent passes, apostilles through CdsAux6 and terminations through cdsAux7, each
// dataset closed after its loop. Both add to the same counter as the records before them.
void apostilasERescisoes(TModuloGerador& dm, const TValoresSQL& valores, const Escritores::TProprioSemReajuste& proprio)
{
    // The columns both queries begin with. They are six with the unit as one, which makes the
    // apostille's key the 7th in the order of the first query; a column added here moves it.
    const QString colunas = QStringLiteral("SELECT DISTINCT con.codigo, ") + Contratos::SQL_Unidade("codunidade")
        + QStringLiteral(", con.contrato_xml, con.contratonum, con.dtassi, con.db, ");
    // The join to the allocations limits the records to contracts that have one, and repeats an
    // apostille once per allocation. DISTINCT folds those repeats, and the apostille's key among
    // the columns keeps two equal-looking apostilles apart. Here the launch date alone decides the
    // month.
    dm.Abrir_Consulta(
        colunas
            + QStringLiteral("t.pk_contratosapostilamento, t.tipo_apostila AS tipoapostila, "
                             "t.termo AS nroseqapostila, t.dtlan AS dataapostila, t.tipo_alt AS tipoalteracao, "
                             "SUBSTRING(t.descricao FROM 1 FOR 500) AS descalteracao, t.valor AS valorapostila "
                             "FROM contratosapostilamento t JOIN contratos con ON ")
            + Contratos::SQL_Termo_Do_Contrato()
            + QStringLiteral(" JOIN contratos_dotacao cd ON cd.contrato = con.codigo AND cd.db = con.db")
            + Contratos::SQL_Junta_Unidade() + QStringLiteral(" WHERE ") + Contratos::SQL_Da_Entidade()
            + QStringLiteral(" AND t.dtlan BETWEEN :INI AND :FIM ORDER BY 1, 7"),
        dm.CdsAux6, valores);
    // The progress is set again only when there are rows, as each pass has a total of its own.
    if (!dm.CdsAux6.Eof())
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux6.RecordCount(), false);
    for (; !dm.CdsAux6.Eof(); dm.CdsAux6.Next()) {
        registro30(dm, proprio);
        ++dm.Contador;
    }
    dm.CdsAux6.Close();

    // Each terminated contract once, with or without amendments: the
    // amendments and the liquidations are summed per contract apart, so
    // that neither multiplies the other.
    TValoresSQL v = valores;
    // Added to a copy, so that the list the caller holds keeps to the parameters the other queries
    // use; only the query below has :EXERCICIO.
    v.emplace_back(QStringLiteral("EXERCICIO"), Variant(qint64(dm.AnoAtu.toInt())));
    // Joined flat, 2 amendments and 3 liquidations would give 6 rows and count each amendment
    // three times. The amendments stop at the termination date and leave out annulment markers,
    // whose condition needs the alias `t`. Liquidations are taken from the current year alone,
    // because the earlier ones are already in `liquidadoant`.
    dm.Abrir_Consulta(
        colunas
            + QStringLiteral(
                "con.dtanula AS datarescisao, con.valcon, COALESCE(con.liquidadoant, 0) AS liquidadoant, "
                "(SELECT COALESCE(SUM(t.valor), 0) FROM contratosaditamento t WHERE t.contrato = con.codigo "
                "AND t.db = con.db AND t.dtlan <= con.dtanula AND ")
            + QLatin1String(kNaoAnulacao)
            + QStringLiteral(
                ") AS valoradit, "
                "(SELECT COALESCE(SUM(l.vadem), 0) FROM despes e JOIN viewliq l ON l.pkemp = e.pkemp "
                "WHERE e.contrato = con.codigo AND e.db = con.db AND l.datae <= con.dtanula "
                "AND EXTRACT(YEAR FROM l.datae) = :EXERCICIO) AS valorliq "
                "FROM contratos con")
            + Contratos::SQL_Junta_Unidade() + QStringLiteral(" WHERE ") + Contratos::SQL_Da_Entidade()
            + QStringLiteral(" AND con.dtanula BETWEEN :INI AND :FIM AND con.tipoanu = '2' ORDER BY 1"),
        dm.cdsAux7, v);
    if (!dm.cdsAux7.Eof())
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.cdsAux7.RecordCount(), false);
    for (; !dm.cdsAux7.Eof(); dm.cdsAux7.Next()) {
        registro40(dm);
        ++dm.Contador;
    }
    dm.cdsAux7.Close();
}

} // namespace ContratosSemReajuste_

// Fills the part of record 10 that does not depend on the process, from CdsAux's current row.
// Writers with their own record 10 call it too, so a change here reaches them. It logs nothing:
// the checks are left to Conferir_Numero10_CONTRATOS and Publicacao10_CONTRATOS, which must be
// called after it.
Escritores::TNatureza10 Escritores::Contrato10_CONTRATOS(TModuloGerador& dm, TContrato10SemReajuste& v)
{
    using namespace ContratosSemReajuste_;
    TClientDataSet& c = dm.CdsAux;
    const QString codigo = campo(c, "CODIGO");
    // This key identifies the contract in record 10 and is repeated in its records 11 to 13.
    v.chave = Contratos::Chave_Contrato(campo(c, "ANO"), codigo);
    v.codigoSicom = dm.CodigoSicom;
    v.codunidade = campo(c, "CODUNIDADE");
    // Only a null CONTRATO_XML gives way to CONTRATONUM. One that is empty but not null is kept,
    // and the number then comes from the contract's code by the test below.
    const QString numero = c.FieldByName(QStringLiteral("CONTRATO_XML")).IsNull() ? campo(c, "CONTRATONUM")
                                                                                    : campo(c, "CONTRATO_XML");
    QString antes = antesDaBarra(numero);
    if (antes.isEmpty())
        antes = antesDaBarra(codigo);
    // A number of "0045/2021" arrives here as "0045". If no digits are left the field stays empty,
    // and Conferir_Numero10_CONTRATOS logs it.
    v.numeroContrato = Somente_Numeros(antes);
    v.anoContrato = Somente_Numeros(campo(c, "ANO"));
    v.dtassi = data(c, "DTASSI");
    // The nature of the object is the second character of its kind.
    const QString segundo = campo(c, "TIPOCO").mid(1, 1);
    TNatureza10 n;
    // A kind of "04" gives "4", while a kind of a single character has no second one and counts as
    // without nature. Such a contract gets its records 10 and 13, but the main loop skips its
    // items and allocations.
    n.semNatureza = segundo.trimmed().isEmpty();
    bool numerica = false;
    // A second character that is not a digit gives nature 0 without setting `semNatureza`, so the
    // contract goes on to its items and the nature is logged.
    n.natureza = segundo.toInt(&numerica);
    if (!numerica)
        n.natureza = 0;
    // Natures 4 and 5 have no supply: the callers skip the supply fields and their checks, and the
    // main loop skips records 11 and 12.
    n.concessao = n.natureza == 4 || n.natureza == 5;
    // A blank means no nature at all and "0" one that could not be read;
    // Conferir_Numero10_CONTRATOS logs the second case only.
    v.natureza = n.semNatureza ? QStringLiteral(" ") : QString::number(n.natureza);
    // An empty full object is none in every year: the object is required, and
    // the short one is at hand.
    v.objeto = campo(c, "OBJETO_COMPLETO");
    // The three columns are tried from the fullest to the shortest, each only when the one before
    // is empty. If the last is empty too, Publicacao10_CONTRATOS logs it.
    if (v.objeto.isEmpty())
        v.objeto = campo(c, "OBJETO");
    if (v.objeto.isEmpty())
        v.objeto = campo(c, "OBJETI");
    // Cut to the width of the field in the tables of record 10.
    v.objeto = v.objeto.left(500);
    v.tipoInstrumento = campo(c, "TIPO_INSTRU");
    v.vigeni = data(c, "VIGENI");
    v.vigenf = data(c, "VIGENF");
    v.valor = Formata_Valor(c.FieldByName(QStringLiteral("VALCON")).AsFloat(), 2);
    return n;
}

// Fills the process's number and year, to be called only for an origin other than 1, since without
// a process both would be logged as missing. It leaves the responsible unit to the caller, as the
// years find it in different ways.
void Escritores::Processo10_CONTRATOS(TModuloGerador& dm, TContrato10SemReajuste& v)
{
    using namespace ContratosSemReajuste_;
    TClientDataSet& c = dm.CdsAux;
    // The court's code of the process is preferred, and its plain number serves only when that
    // code yields nothing. The same clean-up is applied to both, so punctuation does not reach the
    // file.
    QString nroProcesso = Somente_Numeros(campo(c, "CL_CODTCE"));
    if (nroProcesso.isEmpty())
        nroProcesso = Somente_Numeros(campo(c, "CL_NUMERO"));
    v.nroProcesso = nroProcesso;
    v.anoProcesso = Somente_Numeros(campo(c, "CL_ANO"));
    const QString desc = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + campo(c, "CODIGO");
    if (v.nroProcesso.isEmpty())
        erro(dm, QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO"), desc, U(kContas));
    if (v.anoProcesso.isEmpty())
        erro(dm, QStringLiteral("EXERCÍCIO DO PROCESSO LICITATÓRIO"), desc, U(kContas));
}

// The origin for layouts that do not use the legal ground or the adhesion flags, so it never
// returns 4. It differs from `origem` also in asking for the waiver words at the beginning of the
// text and not anywhere in it.
QString Escritores::Origem_Pelo_Processo_CONTRATOS(TClientDataSet& cds)
{
    using namespace ContratosSemReajuste_;
    const QString licit = campo(cds, "LICIT");
    // Wins over the text of the process: with this value even a "PREGÃO" is sent as origin 1.
    if (campo(cds, "EXECUCAO_OBRA") == QLatin1String("1"))
        return QStringLiteral("1");
    if (comeca(licit, {"DISPENSA", "INEXIGIBILIDADE"}))
        return QStringLiteral("3");
    if (comeca(licit, {"MAT / SERV", "OBRA", "LEIL", "PREGÃO"}))
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// Combines the kind of waiver with the public call: unenforceability gives 2, or 3 with a call; a
// waiver gives 1, or 4 with a call. Any other process gives an empty text. The callers ask for it
// only when the origin is 3.
QString Escritores::Tipo_Processo_CONTRATOS(TClientDataSet& cds)
{
    using namespace ContratosSemReajuste_;
    const QString licit = campo(cds, "LICIT");
    const bool chamada = campo(cds, "CHAMADAPUB") == QLatin1String("S");
    if (licit.contains(QLatin1String("INEXIGIBILIDADE")))
        return chamada ? QStringLiteral("3") : QStringLiteral("2");
    if (licit.contains(QLatin1String("DISPENSA")))
        return chamada ? QStringLiteral("4") : QStringLiteral("1");
    return QString();
}

// Fills the form of supply, the payment, the two fines and the guarantee. Nothing is logged here;
// the callers check the guarantee after the call.
void Escritores::Fornecimento10_CONTRATOS(TClientDataSet& c, TContrato10SemReajuste& v)
{
    using namespace ContratosSemReajuste_;
    // For these two kinds all five fields stay empty, so that the default texts of the fines are
    // not sent for a concession.
    const QString tipoco = campo(c, "TIPOCO");
    if (tipoco == QLatin1String("04") || tipoco == QLatin1String("05"))
        return;
    static const char* const formas[] = {"Empreitada por Preço Global", "Empreitada por Preço Unitário",
                                         "Empreitada Integral", "Tarefa", "Execução Direta"};
    const QString regexe = campo(c, "REGEXE");
    // "3" picks formas[2], "Empreitada Integral". The text has to be the bare digit; "03", an
    // empty value or one beyond 5 leaves the field empty.
    for (int i = 1; i <= 5; ++i)
        if (regexe == QString::number(i))
            v.fornecimento = U(formas[i - 1]);
    v.pagamento = campo(c, "FORPAG").left(100);
    // Only a null takes the default wording; a fine recorded as an empty text is sent empty. The
    // same holds for the default fine below.
    v.multaRescisoria = c.FieldByName(QStringLiteral("MULTA_RESCISORIA")).IsNull()
        ? QStringLiteral("Multa Rescisória")
        : campo(c, "MULTA_RESCISORIA").left(100);
    v.multaInadimplemento = c.FieldByName(QStringLiteral("MULTA_INADIMPLENCIA")).IsNull()
        ? QStringLiteral("Multa Inadimplência")
        : campo(c, "MULTA_INADIMPLENCIA").left(100);
    const QString garant = campo(c, "GARANT");
    // "02" becomes "2". A value outside "01" to "05" leaves the guarantee empty, and the callers
    // then log it as missing.
    for (int i = 1; i <= 5; ++i)
        if (garant == QStringLiteral("0") + QString::number(i))
            v.garantia = QString::number(i);
}

// Checks only, changing nothing in the record. It expects Contrato10_CONTRATOS to have filled the
// number and the nature, and takes the signature date straight from CdsAux.
void Escritores::Conferir_Numero10_CONTRATOS(TModuloGerador& dm, const TContrato10SemReajuste& v, const TNatureza10& n)
{
    using namespace ContratosSemReajuste_;
    const QString A = U(kContas);
    const QString naoInformado = U(kNaoInformado);
    const QString codigo = campo(dm.CdsAux, "CODIGO");
    if (v.numeroContrato.isEmpty())
        erro(dm, QStringLiteral("NÚMERO DO CONTRATO"), naoInformado, A + QLatin1Char(' '));
    if (!dm.CdsAux.FieldByName(QStringLiteral("DTASSI")).AsDate().isValid())
        erro(dm, QStringLiteral("DATA DA ASSINATURA DO CONTRATO: ") + codigo, naoInformado, A);
    // A contract without nature is deliberately let through here, since it carries a blank and the
    // flag; "0" comes from a second character that is zero or not a digit.
    if (!n.semNatureza && v.natureza == QLatin1String("0"))
        erro(dm, QStringLiteral("NATUREZA DO CONTRATO: ") + codigo, naoInformado, A);
}

// Despite the name it does two jobs: it fills the signatory, the publication date and the vehicle,
// and it checks these together with the object, instrument type and unit set earlier. It must
// therefore run after Contrato10_CONTRATOS and before the record is formatted.
void Escritores::Publicacao10_CONTRATOS(TModuloGerador& dm, TContrato10SemReajuste& v)
{
    using namespace ContratosSemReajuste_;
    TClientDataSet& c = dm.CdsAux;
    const QString A = U(kContas);
    const QString naoInformado = U(kNaoInformado);
    const QString codigo = campo(c, "CODIGO");
    if (v.objeto.isEmpty())
        erro(dm, QStringLiteral("NATUREZA DO OBJETO RESUMIDO/OBJETIVO DO CONTRATO: ") + codigo, naoInformado, A);
    // Kept in the contract's result as well: record 13 compares it with the document of the
    // contractor's representative.
    v.cpfSignatario = Somente_Numeros(campo(c, "CPFSIGNATARIO"));
    if (v.cpfSignatario.isEmpty())
        erro(dm, QStringLiteral("CPF DO RESPONSAVEL DO CONTRATO: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA \"RESPONSÁVEIS\"."));
    v.dtpubl = data(c, "DTPUBL");
    if (v.dtpubl.isEmpty())
        erro(dm, QStringLiteral("DATA DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    v.veiculo = campo(c, "VEICPUB").left(50);
    if (v.veiculo.isEmpty())
        erro(dm, QStringLiteral("VEICULO DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    if (v.tipoInstrumento.trimmed().isEmpty())
        erro(dm, QStringLiteral("TIPO DE INSTRUMENTO DO CONTRATO: ") + codigo, naoInformado, A);
    if (v.codunidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
}

// Record 10 of 30 fields, the process number 16 characters wide.
const TTabelaCampos<Escritores::TContrato10SemReajuste>& Escritores::Campos10_CONTRATOS_Sem_Reajuste()
{
    using V = TContrato10SemReajuste;
    // The order of the entries is the order in the file. "codOrgaoResp" has no member behind it,
    // but its entry must stay for the fields after it to keep their places. The length of the term
    // is 4 wide here, beside its unit, unlike the layout that sends the period as a text.
    static const TTabelaCampos<V> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::chave>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::codunidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::anoContrato>},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dtassi>},
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::origem>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidResp>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&V::nroProcesso>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::anoProcesso>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoProcesso>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::natureza>},
        {.nome = "objetoContrato", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "tipoInstrumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoInstrumento>},
        {.nome = "dataInicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::vigeni>},
        {.nome = "dataFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::vigenf>},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valor>},
        {.nome = "formaFornecimento", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::fornecimento>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::pagamento>},
        {.nome = "unidadeDemPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::unidPrazo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::prazo>},
        {.nome = "multaRescisoria", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::multaRescisoria>},
        {.nome = "multaInadimplemento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::multaInadimplemento>},
        {.nome = "garantia", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::garantia>},
        {.nome = "cpfSignatarioContratante", .tipo = u"ST", .tamanho = 11, .valor = Membro<&V::cpfSignatario>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dtpubl>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::veiculo>},
    };
    return t;
}

const TTabelaCampos<Escritores::TContrato10SemReajuste>& Escritores::Campos10_CONTRATOS_Processo_12()
{
    using V = TContrato10SemReajuste;
    // A copy of the 30-field table with one width changed. The field is found by its name, so
    // renaming it in the base table requires the same change here, while other edits to the base
    // reach this layout by themselves.
    static const TTabelaCampos<V> t = Com_Tamanho(Campos10_CONTRATOS_Sem_Reajuste(), "nroProcesso", 12);
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_CONTRATOS_Sem_Reajuste(
    const TTabelaCampos<TContrato10SemReajuste>& registro10)
{
    // For the years that write record 13 by the shared table; the others pass their own table to
    // the overload below.
    return Tabelas_CONTRATOS_Sem_Reajuste(registro10, Contratos::Campos_Representante13());
}

std::vector<TTabelaRegistro> Escritores::Tabelas_CONTRATOS_Sem_Reajuste(
    const TTabelaCampos<TContrato10SemReajuste>& registro10,
    const TTabelaCampos<Contratos::TRepresentante13>& registro13)
{
    using namespace ContratosSemReajuste_;
    const QString c = QStringLiteral("CONTRATOS");
    // Records 11, 12 and 21 are absent because they are written field by field and have no table
    // here. The order matters to callers: the layout with tables for 11 and 21 inserts them by
    // position, which lands them after 10 and after 20.
    return {Descrever(c, QStringLiteral("10"), registro10), Descrever(c, QStringLiteral("13"), registro13),
            Descrever(c, QStringLiteral("20"), campos20()), Descrever(c, QStringLiteral("30"), campos30()),
            Descrever(c, QStringLiteral("40"), campos40())};
}

// Record 13 without the representative's document kind, its CPF 11
// characters wide.
const TTabelaCampos<Contratos::TRepresentante13>& Escritores::Campos13_CONTRATOS_Sem_Tipo_Representante()
{
    using Contratos::TRepresentante13;
    // Built once by the lambda and then shared, so that the field list is not copied and filtered
    // for each signatory.
    static const TTabelaCampos<TRepresentante13> t = [] {
        TTabelaCampos<TRepresentante13> c;
        // Copies every field but the one left out, so an addition to the shared table also appears
        // here.
        for (const TCampo<TRepresentante13>& campo : Contratos::Campos_Representante13())
            if (QLatin1String(campo.nome) != QLatin1String("tipoDocRepresentante"))
                c.push_back(campo);
        return Com_Tamanho(std::move(c), "nroDocRepresentante", 11);
    }();
    return t;
}

// One record 13 from CdsAux3's current row, for years whose layout lacks the representative's
// document kind. The checks only log, and the record is written even without the document.
void Escritores::Registro13_CONTRATOS_Sem_Tipo_Representante(TModuloGerador& dm, const Contratos::TContrato& c)
{
    using ContratosSemReajuste_::campo;
    const QString codtip = campo(dm.CdsAux3, "CODTIP");
    const QString cpf = Somente_Numeros(campo(dm.CdsAux3, "CPF"));
    if (c.cpfSignatario.trimmed() == cpf.trimmed())
        dm.Gravar_Log({QStringLiteral("(13) CPF DO REPRESENTANTE LEGAL DO CONTRATADO"),
                       QStringLiteral("CONTRATO: ") + c.codigo
                           + QStringLiteral(". O CPF DO RESPONSÁVEL CONTRATANTE NÃO PODE SER IGUAL AO CPF DO "
                                            "REPRESENTANTE LEGAL DO CONTRATADO (INFORMADO NO BOTÃO TERMO DE CIÊNCIA)"),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS"), false});
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Representante Legal do contratado, do Contrato: ") + c.codigo,
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Termo de Ciência, "
                                      "Tipo de assinatura '(F) Fornecedor' "),
                       false});
    // The contractor's kind is sent only for "01" and "02" and is empty for any other. The
    // representative's kind is given as absent, which has no effect on the line, since the table
    // used below has no such field.
    const Contratos::TRepresentante13 v{.chave = c.chave,
                                        .tipoContratado = codtip == QLatin1String("01") || codtip == QLatin1String("02")
                                            ? Contratos::Tipo_Documento(codtip)
                                            : QString(),
                                        .documentoContratado = Somente_Numeros(campo(dm.CdsAux3, "INSMF")),
                                        .nomeContratadoEstrangeiro = QString(),
                                        .codtipRepresentante = std::nullopt,
                                        .documentoRepresentante = cpf};
    dm.Gravar_Linha(Formata_Registro(Campos13_CONTRATOS_Sem_Tipo_Representante(), v), true);
}

// A replacement for `publicacao` for years that tie a publication to its amendment by contract,
// launch date, term and database and not by the amendment's code. It keeps the same arguments,
// result name and order, so the date and the vehicle come from one publication.
QString Escritores::Publicacao_Aditamento_Por_Termo(const char* coluna, const char* nome)
{
    return QStringLiteral("(SELECT FIRST 1 p.") + QLatin1String(coluna)
           + QStringLiteral(" FROM contratos_publicacoes p WHERE p.contrato = t.contrato AND p.dtlan = t.dtlan "
                            "AND p.termo = t.termo AND p.db = t.db AND p.envia_tce = 'S' "
                            "ORDER BY p.dtpub NULLS LAST, p.pk_contratos_publicacoes) AS ")
           + QLatin1String(nome);
}

// Writes the whole file. A null member of `proprio` means the shared step, so a year sets only
// what it does differently; when it brings its own record 10, `campos10` is not used here. The
// module must also be a TListasRemessa: the cast is to a reference and throws if it is not.
void Escritores::GeraAM_CONTRATOS_Sem_Reajuste(TModuloGerador& dm,
                                               const TTabelaCampos<TContrato10SemReajuste>& campos10,
                                               const TProprioSemReajuste& proprio)
{
    using namespace ContratosSemReajuste_;
    // The module of a year that reports the persons and items it cites.
    TListasRemessa& listas = dynamic_cast<TListasRemessa&>(dm);
    // When the file does not open, nothing has been queried yet and nothing is closed.
    if (!dm.Abrir_Arquivo())
        return;
    {
        // The responsible unit of a process homologated in an earlier year
        // is the entity's in that year's database.
        const TModuloGerador::TBasesAnteriores basesAnteriores(dm);
        // Counts the records written and decides at the end whether the file is sent as empty, so
        // it has to be cleared before the first of them.
        dm.Contador = 0;
        const TValoresSQL valores = Contratos::Valores_Contratos(dm);
        Abrir_Contratos(dm, valores, proprio);
        // A year's own query must bring CODIGO1 for the index and CADPRO for the list of products,
        // besides the columns its record 11 reads.
        if (proprio.abrirItens)
            proprio.abrirItens(dm, valores);
        else
            Abrir_Itens(dm, valores, proprio);
        Abrir_Dotacoes(dm, valores, proprio);
        Abrir_Signatarios(dm, valores, proprio);
        // The three details are indexed by contract once, after their queries are open, and each
        // contract then looks up its row numbers. CdsAux1 to CdsAux3 must not be reopened inside
        // the loop, or the numbers would point to other rows.
        const CamposCds::TLinhasPorChave itens = Contratos::Por_Contrato(dm.CdsAux1, "CODIGO1");
        const CamposCds::TLinhasPorChave dotacoes = Contratos::Por_Contrato(dm.CdsAux2, "CODIGO2");
        const CamposCds::TLinhasPorChave signatarios = Contratos::Por_Contrato(dm.CdsAux3, "CODIGO3");
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        while (!dm.CdsAux.Eof()) {
            // Record 10 comes before the details because its result gives the key they repeat and
            // says whether items and allocations apply.
            const Contratos::TContrato contrato
                = proprio.registro10 ? proprio.registro10(dm) : registro10(dm, campos10, proprio);
            ++dm.Contador;
            // A concession or a contract without nature gets neither record 11 nor 12, and no
            // complaint about lacking them. Its record 13 is outside this test and is still
            // written.
            if (!contrato.semItens && !contrato.semNatureza) {
                const std::span<const int> doContrato = itens.linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db));
                for (const int linha : doContrato) {
                    dm.CdsAux1.setRecNo(linha);
                    // Each product cited goes to the list on the module, also when the year writes
                    // record 11 its own way.
                    listas.listaItensRemessa << campo(dm.CdsAux1, "CADPRO");
                    if (proprio.registro11)
                        proprio.registro11(dm, contrato);
                    else
                        registro11(dm, contrato);
                    ++dm.Contador;
                }
                // A contract that should have items and has none is reported after the loop, and
                // the allocations are still written.
                if (doContrato.empty())
                    Contratos::Sem_Itens(dm, contrato);
                const std::span<const int> fichas = dotacoes.linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db));
                for (const int linha : fichas) {
                    dm.CdsAux2.setRecNo(linha);
                    registro12(dm, contrato);
                    ++dm.Contador;
                }
                // The test is on the rows found, so one allocation is enough to avoid the entry.
                if (fichas.empty())
                    dm.Gravar_Log({QStringLiteral("DOTAÇÃO DO CONTRATO ") + contrato.codigo,
                                   QStringLiteral("NÃO INFORMADO. É OBRIGATÓRIO QUANDO O TIPO DO CONTRATO FOR "
                                                  "DIFERENTE DE CONCESSÃO E PERMISSÃO"),
                                   QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CONTRATOS >> ABA "
                                                  "DOTAÇÕES"),
                                   false});
            }
            // The function is called back with CdsAux3 on the row to be written; it reads the
            // persons from there and counts the record itself.
            Contratos::Gravar_Representantes(dm, contrato, signatarios, [&] {
                // A year's own choice of persons replaces both additions below and does not add to
                // them.
                if (proprio.pessoas13) {
                    proprio.pessoas13(listas, dm.CdsAux3);
                } else {
                    // The contractor and the representative are listed apart. The second code
                    // comes from a subquery that finds nothing when the document matches no
                    // registration.
                    listas.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux3, "CODIF"));
                    listas.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux3, "CODIFREPRESENTANTE"));
                }
                if (proprio.registro13)
                    proprio.registro13(dm, contrato);
                else
                    Contratos::Gravar_Contratado_Representante(dm, contrato);
                ++dm.Contador;
            });
            // The only step that takes CdsAux to the next contract; a `continue` placed above it
            // would repeat the same contract without end.
            dm.Proximo_Registro();
        }
        // Amendments, apostilles and terminations follow all the contracts, as they have queries
        // of their own and do not depend on a contract having been reported in this file.
        aditamentos(dm, listas, valores, proprio);
        apostilasERescisoes(dm, valores, proprio);
        // Records 21 are not in the count, but each one follows a record 20 that is, so zero does
        // mean that no line was written.
        if (dm.Contador <= 0)
            dm.Gravar_Arquivo_Vazio();
    }
    // Runs after the inner block has ended, so the object that held the earlier years' databases
    // is already destroyed when the file is closed.
    dm.Fechar_Arquivo();
}
