/*
 * Describes the waiver records 10 to 17 and 20 as field tables and fills or writes some of them
 * for one process. Each table pairs a field's name, type and width with the member of
 * TValoresDispensa it is taken from, so a record is made by filling one values struct and
 * formatting it by its table. The 16-character tables are spelled out here, from shared parts
 * where records agree, and the 12-character ones are derived from them field by field. A change to
 * a 16-character table therefore reaches both sets. The later functions read a process's rows
 * through the data module's shared auxiliary datasets, closing those they open, and log what is
 * lacking without holding the record back.
 */
#include "generators/common/arquivos/AM/DISPENSA/RegistrosDispensa.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/text/Regional.h"

#include <QDate>

namespace RegistrosDispensa_ {

using CamposCds::campo;

using TValores = Dispensas::TValoresDispensa;
using TTabela = Escritores::TTabelaDispensa;

// Heading of the log entry for a budget line with no expense nature. It is a narrow literal with
// accented letters, which is why its use goes through QString::fromUtf8.
const char* const kFichas = "(16) CLASSIFICAÇÃO DAS FICHAS";

// Record 10 is spelled out whole rather than begun with Inicio_DISPENSA, because the registration
// kind and the procurement law come between the record type and the body, and its body is of type
// ST where the other records have TF.
const TTabela& k10()
{
    // A function-local static is built on the first call and then lives to the end of the program.
    // The table sets hand out its address, so it must not become a temporary or a plain local.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::razao>},
        {.nome = "dtPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "veiculoPublicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    };
    return t;
}

// Record 11 asks for the process kind as ST, where the other joined tables ask for TF. Its lote
// has a member behind it from the start, so both sets of tables send it.
const TTabela& k11()
{
    // The inner braces make an unnamed table of the record's own fields, which Juntar_DISPENSA
    // puts after the six common ones.
    static const TTabela t = Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"ST"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"SE", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    }});
    return t;
}

// Record 12 is the six common fields and the item's two, eight in all, with no lote among them.
const TTabela& k12()
{
    static const TTabela t =
        Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"TF"), Escritores::Item_DISPENSA()});
    return t;
}

// The lote number of records 13, 15, 17 and 20 is sent empty.
const TTabela& k13()
{
    // A null valor leaves the lote without a source, and it is also the mark by which Estreita
    // knows the field to connect for the 12-character tables. Giving it a member here would send
    // the lote in the 16-character records too.
    static const TTabela t = Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"TF"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    }});
    return t;
}

// Record 14 is the common start and the responsible's two fields.
// Responsaveis_Das_Sessoes_DISPENSA writes it through the 12-character copy of this table.
const TTabela& k14()
{
    static const TTabela t =
        Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"TF"), Escritores::Responsavel_DISPENSA()});
    return t;
}

// Record 15 carries the quoted unit price and the quantity, both of type VL4, unlike the
// allocation's amount in record 16, which is VL.
const TTabela& k15()
{
    static const TTabela t = Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"TF"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    }});
    return t;
}

// Record 16 takes its ten fields after the common start from the Dotacao_DISPENSA without
// parameters; the overload with parameters gives those fields their values.
const TTabela& k16()
{
    static const TTabela t =
        Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"TF"), Escritores::Dotacao_DISPENSA()});
    return t;
}

// Record 17 is joined from four parts because the nine certificate fields stand between the
// supplier's registration and the item: 6 + 4 + 9 + 4 make 23 fields.
const TTabela& k17()
{
    static const TTabela t = Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"TF"), {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
    }, Escritores::Certidoes_DISPENSA(), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlItem", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::valorItem>},
    }});
    return t;
}

// Record 20 shares the supplier, item and certificate members with record 17 but not their order:
// the accreditation date and the item come before the state registration, and the certificates
// close the record.
const TTabela& k20()
{
    static const TTabela t = Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(16, u"TF"), {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
    }, Escritores::Certidoes_DISPENSA()});
    return t;
}

// The tables of Tabelas_DISPENSA_Processo12, made of the 16-character ones.
namespace Processo12 {

// `larga` without the procurement law, the registration kind two
// characters wide, the process number in 12 and the lote sent.
TTabela Estreita(const TTabela& larga)
{
    // The narrow table is a new one, since `larga` is a shared static that the 16-character set
    // goes on using. Record 10, for instance, goes from 16 fields to 15, its registration kind
    // from 1 character to 2 and its process number from 16 to 12.
    TTabela t;
    for (const auto& campo : larga) {
        // Fields are recognised by the text of their name, so renaming one in the tables above
        // without renaming it here would leave its width or its lote unadapted, with no error.
        const QLatin1String nome(campo.nome);
        if (nome == QLatin1String("leiLicitacao"))
            continue;
        // The field is copied before it is adapted, and the law's field has already been skipped,
        // so t.back() below is the copy of the field in hand.
        t.push_back(campo);
        // The branches exclude one another, as a field has one name. The lote is connected just
        // where valor is null: records 13, 15, 17 and 20 gain it, while record 11 keeps the member
        // it has.
        if (nome == QLatin1String("tipoCadastro"))
            t.back().tamanho = 2;
        else if (nome == QLatin1String("nroProcesso"))
            t.back().tamanho = 12;
        else if (nome == QLatin1String("nroLote") && !campo.valor)
            t.back().valor = Membro<&TValores::lote>;
    }
    return t;
}

} // namespace Processo12

// The responsibles of each phase of the process's own sessions, once each:
// another process of the same number has its own.
QString Sql_Responsaveis_Das_Sessoes()
{
    // The left joins keep a process without sessions, or a session without responsibles, as a row
    // with a null kind, which the caller drops. DISTINCT makes one row of a person who has the
    // same kind in several sessions. The kind is cast to text because the caller compares it as
    // text, and the base's condition on CL is added to the WHERE before the ORDER BY.
    return QStringLiteral("SELECT DISTINCT CAST(R.CODIGO_TCE AS VARCHAR(10)) AS TIPORESP, D.INSMF AS NROCPFRESP "
                          "FROM CADLIC CL LEFT JOIN CADLIC_SESSAO S ON S.FK_CADLIC = CL.PK_CADLIC AND S.DB = CL.DB "
                          "LEFT JOIN RESPFASELIC R ON R.FK_CADLIC_SESSAO = S.PK_CADLIC_SESSAO AND R.DB = S.DB "
                          "LEFT JOIN DESFOR D ON D.PK_DESFOR = R.FK_DESFOR AND D.DB = CL.DB "
                          "WHERE CL.PK_CADLIC = :PK_CADLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CL")) + QStringLiteral(" ORDER BY 1, 2");
}

// The process's budget lines, each card of its items once with its planned
// amounts, grouped on the court's classification; an item without a card
// gives a line without one.
// An empty unit court code reads as none: the court rejects an empty unit,
// and the body and unit name it.
QString Sql_Fichas_Previstas(const TModuloGerador& dm)
{
    return QStringLiteral("SELECT COALESCE(NULLIF(TRIM(TU.CODTCE), ''), DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, "
                          "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, DD.PROGRAMA AS CODPROGRAMA, "
                          "DD.PROJATIV AS IDACAO, "
                          "SUBSTRING(TC.CATEC FROM 1 FOR 1) || SUBSTRING(TC.CATEC FROM 3 FOR 1) || "
                          "SUBSTRING(TC.CATEC FROM 5 FOR 2) || SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZADESPESA, ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
           + QStringLiteral(" AS CODFONTERECURSOS, SUM(P.VALOR) AS VLRECURSO "
                            "FROM (SELECT DISTINCT CPL.NUMLIC, CPL.FICHA, CPL.DB FROM CADPROLIC CPL "
                            "WHERE CPL.FK_CADLIC = :PK_CADLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
           + QStringLiteral(") F LEFT JOIN DESDIS DD ON DD.FICHA = F.FICHA AND DD.DB = F.DB "
                            "LEFT JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                            "LEFT JOIN CADPRO_FICHA_PREVISTA P ON P.NUMLIC = F.NUMLIC AND P.FICHA = F.FICHA "
                            "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO AND TU.DB = DD.DB "
                            "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
}

} // namespace RegistrosDispensa_

// The width and the type of the process kind are parameters because the tables differ in them. The
// record type is a value like the others, so whoever fills the struct must set `registro` before
// formatting.
Escritores::TTabelaDispensa Escritores::Inicio_DISPENSA(int largura, const char16_t* tipoProcesso)
{
    using RegistrosDispensa_::TValores;
    return {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = largura, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = tipoProcesso, .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
    };
}

// The item's code and number, kept apart from record 12's table so that a year with another common
// start can join the same fields.
Escritores::TTabelaDispensa Escritores::Item_DISPENSA()
{
    using RegistrosDispensa_::TValores;
    return {
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
}

// The kind of responsible is one character wide and the CPF eleven, which is the length of a CPF
// with its punctuation taken out.
Escritores::TTabelaDispensa Escritores::Responsavel_DISPENSA()
{
    using RegistrosDispensa_::TValores;
    return {
        {.nome = "tipoResp", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
}

// These are the field descriptions, not the values. The sub-action has its place here, though the
// overload that reads a row leaves that member as it came.
Escritores::TTabelaDispensa Escritores::Dotacao_DISPENSA()
{
    using RegistrosDispensa_::TValores;
    return {
        {.nome = "codOrgaoEntidade", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::codigoSicom>},
        {.nome = "codUnidade", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::codUnidade>},
        {.nome = "codFuncao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::funcao>},
        {.nome = "codSubFuncao", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TValores::subFuncao>},
        {.nome = "codPrograma", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::programa>},
        {.nome = "idAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::acao>},
        {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::subAcao>},
        {.nome = "naturezaDespesa", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TValores::natureza>},
        {.nome = "codFonteRecursos", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::fonte>},
        {.nome = "vlRecurso", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorRecurso>},
    };
}

// The nine fields go by certificate, INSS, FGTS and then labour debts, each with number, issue and
// validity. Fornecedor_DISPENSA fills the same members from its list of texts.
Escritores::TTabelaDispensa Escritores::Certidoes_DISPENSA()
{
    using RegistrosDispensa_::TValores;
    return {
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
}

// `v` is taken by value and given back filled, so the caller's common fields stay clean for the
// next row. The dataset must stand on the row to read; moving it on is the caller's part.
Dispensas::TValoresDispensa Escritores::Dotacao_DISPENSA(TModuloGerador& dm, TClientDataSet& cds,
                                                        Dispensas::TValoresDispensa v, const QString& processoKwim,
                                                        const QString& resolver)
{
    using RegistrosDispensa_::campo;
    // The entity's code comes from the data module, not from the row, so it is the same for all
    // the allocations of a run while CodigoSicom does not change.
    v.codigoSicom = dm.CodigoSicom;
    v.codUnidade = campo(cds, "CODUNIDADE");
    v.funcao = campo(cds, "CODFUNCAO");
    v.subFuncao = campo(cds, "CODSUBFUNCAO");
    v.programa = campo(cds, "CODPROGRAMA");
    v.acao = campo(cds, "IDACAO");
    v.natureza = campo(cds, "NATUREZADESPESA");
    v.fonte = campo(cds, "CODFONTERECURSOS");
    // The amount is rounded to two decimals here, on the sum the query has already made for the
    // classification.
    v.valorRecurso = Formata_Valor(cds.FieldByName(QStringLiteral("VLRECURSO")).AsFloat(), 2);
    // A blank nature stands for a card that is lacking or not classified. It is logged with the
    // suite's process number and the caller's directions, and the values are still returned, so
    // the caller goes on to write the line.
    if (v.natureza.trimmed().isEmpty())
        dm.Gravar_Log(
            {QString::fromUtf8(RegistrosDispensa_::kFichas),
             QStringLiteral("VERIFICAR SE FOI FEITA A CLASSIFICAÇÃO DAS FICHAS PARA O PROC. LICIT. NRO. ") + processoKwim
                 + QLatin1Char('.'),
             resolver, false});
    return v;
}

// Fields keep the order of the parts and the order within each part. Nothing is merged by name, so
// a field given in two parts would appear twice.
Escritores::TTabelaDispensa Escritores::Juntar_DISPENSA(std::initializer_list<TTabelaDispensa> partes)
{
    // The elements of an initializer_list are const, so the fields are copied into the new table
    // rather than moved.
    TTabelaDispensa t;
    for (const TTabelaDispensa& p : partes)
        t.insert(t.end(), p.begin(), p.end());
    return t;
}

// Returns pointers to the static tables, not copies of them. The members not named keep their
// defaults: no writers of its own for records 14 and 16, and loteDoItem false. A year that needs
// them sets them on the struct it receives.
Escritores::TTabelasDISPENSA Escritores::Tabelas_DISPENSA_Processo16()
{
    using namespace RegistrosDispensa_;
    return {.registro10 = &k10(),
            .registro11 = &k11(),
            .registro12 = &k12(),
            .registro13 = &k13(),
            .registro14 = &k14(),
            .registro15 = &k15(),
            .registro16 = &k16(),
            .registro17 = &k17(),
            .registro20 = &k20()};
}

// Has the same shape and the same defaults as the 16-character set, with each table passed through
// Estreita.
Escritores::TTabelasDISPENSA Escritores::Tabelas_DISPENSA_Processo12()
{
    using namespace RegistrosDispensa_;
    using Processo12::Estreita;
    // The narrow copies are made once, on the first call. Later calls just gather nine addresses,
    // which is why the writers below can ask for the set again for each row.
    static const TTabela t10 = Estreita(k10()), t11 = Estreita(k11()), t12 = Estreita(k12()), t13 = Estreita(k13()),
                         t14 = Estreita(k14()), t15 = Estreita(k15()), t16 = Estreita(k16()), t17 = Estreita(k17()),
                         t20 = Estreita(k20());
    return {.registro10 = &t10,
            .registro11 = &t11,
            .registro12 = &t12,
            .registro13 = &t13,
            .registro14 = &t14,
            .registro15 = &t15,
            .registro16 = &t16,
            .registro17 = &t17,
            .registro20 = &t20};
}

// The kinds "1" to "7"; a session without its responsible gives none.
void Escritores::Responsaveis_Das_Sessoes_DISPENSA(TModuloGerador& dm, const TProcessoDISPENSA& p)
{
    using namespace RegistrosDispensa_;
    // This walk uses CdsAux5, while the budget lines use CdsAux4 and the publication CdsAux2, so
    // none of these readings disturbs another that is open.
    TClientDataSet& cds = dm.CdsAux5;
    dm.Abrir_Consulta(Sql_Responsaveis_Das_Sessoes(), cds, p.chave);
    for (; !cds.Eof(); cds.Next()) {
        const QString tipo = campo(cds, "TIPORESP");
        // The kind is compared as text. An empty one sorts before "0" and fails the first test,
        // which drops the row that the left joins leave when there is no responsible.
        if (!(tipo > QLatin1String("0") && tipo < QLatin1String("8")))
            continue;
        // Each row starts again from the process's common fields, so nothing of one responsible
        // passes into the next line.
        TValores v = p.inicio;
        v.registro = QStringLiteral("14");
        v.tipoResponsavel = tipo;
        v.cpf = Somente_Numeros(campo(cds, "NROCPFRESP"));
        // The 12-character layout is fixed here, so this writer suits a year whose other records
        // also carry the process number in 12 characters.
        dm.Gravar_Linha(Formata_Registro(*Escritores::Tabelas_DISPENSA_Processo12().registro14, v), true);
    }
    cds.Close();
}

// One line goes out for each group of the query. A process without items has no rows and writes
// nothing, while one with an item without a card still writes a line with its classification
// blank.
void Escritores::Fichas_Previstas_DISPENSA(TModuloGerador& dm, const TProcessoDISPENSA& p)
{
    using namespace RegistrosDispensa_;
    TClientDataSet& cds = dm.CdsAux4;
    dm.Abrir_Consulta(Sql_Fichas_Previstas(dm), cds, p.chave);
    for (; !cds.Eof(); cds.Next()) {
        // The record type is set before the call because Dotacao_DISPENSA fills the allocation's
        // fields alone and returns the rest as it got them.
        TValores inicio = p.inicio;
        inicio.registro = QStringLiteral("16");
        const TValores v = Escritores::Dotacao_DISPENSA(
            dm, cds, inicio, p.processoKwim,
            QStringLiteral("VERIFICAR EM: COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > ITENS > BOTÃO CLASSIF. FICHAS"));
        dm.Gravar_Linha(Formata_Registro(*Escritores::Tabelas_DISPENSA_Processo12().registro16, v), true);
    }
    cds.Close();
}

// Works in three steps: it reads the publication, makes the checks, then fills the fields. The
// checks log and do not stop the filling, so the record's values are complete as far as the row
// has them. Fields 1 to 6 of `v` are left as the caller set them.
void Escritores::Cabeca_DISPENSA(TModuloGerador& dm, TClientDataSet& cds, const TModuloGerador::TValores& chave,
                                 const QString& processoKwim, Dispensas::TValoresDispensa& v)
{
    using RegistrosDispensa_::campo;
    dm.Abrir_Consulta(Dispensas::SQL_Publicacao(), dm.CdsAux2, chave);
    // Just the first row counts. Without any publication the date is an invalid QDate and the
    // vehicle is empty, and the checks below rely on that to tell that there is none.
    const QDate publicacao = dm.CdsAux2.Eof() ? QDate() : dm.CdsAux2.FieldByName(QStringLiteral("DTPUBLICACAO")).AsDate();
    const QString veiculo = dm.CdsAux2.Eof() ? QString() : campo(dm.CdsAux2, "VEICULOPUBLICACAO");
    dm.CdsAux2.Close();

    // The checks receive the texts as stored; they are cleaned further down, for the record
    // itself.
    Dispensas::Conferir_Processo(dm, processoKwim, campo(cds, "JUSTIFICATIVA"), campo(cds, "RAZAO"),
                                 publicacao.isValid(), veiculo, campo(cds, "ARTIGO_INCISO"));
    // A missing date is the earliest: an opening date is later than no
    // publication at all.
    const QDate abertura = cds.FieldByName(QStringLiteral("DTABERTURA")).AsDate();
    // An opening on the 10th with publication on the 5th is logged, and so is any opening without
    // a publication. Both on the same day pass, and a process without an opening date is not
    // compared at all.
    if (abertura.isValid() && (!publicacao.isValid() || abertura > publicacao))
        dm.Gravar_Log({QStringLiteral("(10) ERRO SICOM CÓDIGO 165."),
                       QStringLiteral("DATA DE ABERTURA NÃO PODE SER MAIOR QUE A DATA DE PUBLICAÇÃO!"),
                       QStringLiteral("VERIFICAR AS PUBLICAÇÕES DO PROCESSO NRO.: ") + processoKwim + QLatin1Char(' '),
                       false});

    // From here on the row's texts go into the record. The object, the justification and the
    // reason are cleaned because they are free text, which may hold tabs and line breaks.
    v.dataAbertura = CamposCds::data(cds, "DTABERTURA");
    v.naturezaObjeto = campo(cds, "NATUREZAOBJETO");
    v.objeto = Dispensas::Texto_Limpo(campo(cds, "OBJETO"));
    v.justificativa = Dispensas::Texto_Limpo(campo(cds, "JUSTIFICATIVA"));
    v.razao = Dispensas::Texto_Limpo(campo(cds, "RAZAO"));
    v.dataPublicacao = Regional::DateToStr(publicacao);
    v.veiculo = veiculo;
    v.porLote = campo(cds, "PROCESSOPORLOTE");
}

// Fills what the winners' and the accredited parties' records have in common. The quantity, the
// item's value and the accreditation date are not touched, so the caller sets those its record
// needs.
void Escritores::Fornecedor_DISPENSA(TModuloGerador& dm, TClientDataSet& cds, const QStringList& certidoes,
                                     bool vencedor, Dispensas::TValoresDispensa& v)
{
    using RegistrosDispensa_::campo;
    // The order must be the one in which Dispensas::Certidoes gives its texts: number, issue and
    // validity for INSS, then FGTS, then labour debts. Position 4, for instance, is the issue date
    // of the FGTS certificate.
    QString* const campos[] = {&v.nroInss, &v.emissaoInss, &v.validadeInss, &v.nroFgts, &v.emissaoFgts,
                               &v.validadeFgts, &v.nroCndt, &v.emissaoCndt, &v.validadeCndt};
    // The list must hold nine texts, with empty ones for a certificate the supplier lacks, as the
    // loop reads all nine positions without looking at its size.
    for (int i = 0; i < 9; ++i)
        *campos[i] = certidoes[i];
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    v.documento = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
    v.inscricaoEstadual = Somente_Numeros(campo(cds, "NROINSCRICAOESTADUAL"));
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // The field is four characters wide, so the end of the number is kept: '000123' gives '0123',
    // and a shorter number stays as it is.
    v.lote = campo(cds, "NROLOTE").right(4);
    // Type 2 is a company. The warnings are for winners alone, though the certificates are copied
    // for an accredited party too, and they name the document as stored, with its punctuation.
    if (vencedor && v.tipoDocumento.trimmed() == u"2")
        Dispensas::Avisar_Certidoes(dm, certidoes, campo(cds, "NRODOCUMENTO"));
    // A blank type is logged just when the row has a supplier code, since a row without one names
    // no supplier whose registration could be completed.
    const QString codif = campo(cds, "CODIF");
    if (!codif.trimmed().isEmpty() && v.tipoDocumento.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + codif,
                       QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"),
                       false});
}
