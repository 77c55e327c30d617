// 5.47 DIPR: the pension fund's statement of social-security information
// and transfers, as the DIPR window keeps it in the XML-document store.
// Unlike 2023: the statement (10) has six fields and is the entity's,
// whatever the month; the details of the month are those of the statement's
// code: contribution bases (20) with the statement's code, transfers (30)
// without interest, fine, update and deductions, deductions (40) of their
// own document and other contributions and transfers (50), which need the
// act for kind 1. A pension fund without a statement sends "99;".
// Records: each written from its field table below.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"

#include <cstddef>
#include <map>

namespace DIPR_2022_ {

// A document row and the court code of its entity.
struct TLinhaDIPR {
    // A reference, so the row meant is whichever one the dataset stands on. Format the record
    // before calling Next(), or the fields of another row are written.
    TClientDataSet& cds;
    QString orgao;
};

// Trimming here lets a field of blanks count as empty in the checks, and lets codes and numbers
// compare without their padding.
QString texto(TClientDataSet& cds, const char* nome)
{
    return CamposCds::campo(cds, nome).trimmed();
}

// The name of a document's field as a template argument.
template <std::size_t N>
struct TNome {
    // The array is public because a class type used as a template argument needs public members. N
    // counts the terminating null as well.
    char s[N];
    // Not explicit on purpose: doc<"codDIPR"> relies on the literal converting to TNome by itself,
    // with N deduced from its length.
    constexpr TNome(const char (&t)[N])
    {
        // The copy runs to N, terminator included, so that s can be handed on as an ordinary C
        // string.
        for (std::size_t i = 0; i < N; ++i)
            s[i] = t[i];
    }
};

// The field as the document holds it, trimmed.
template <TNome n>
QString doc(const TLinhaDIPR& v)
{
    // Each field name makes a function of its own, all with the same signature, which is what lets
    // a table entry name its field without a lambda. A misspelt name still compiles, so compare
    // new entries with the document's fields.
    return texto(v.cds, n.s);
}
// An amount with two decimals.
template <TNome n>
QString valor(const TLinhaDIPR& v)
{
    return CamposCds::valorArredondado(v.cds, n.s);
}
// Read from the struct and not from the row, since the document holds the entity's number and the
// court code is looked up by the caller.
QString orgao(const TLinhaDIPR& v) { return v.orgao; }

// The rate to two decimals, then written with one, halves away from zero on
// the cents so that no binary fraction tips it.
QString aliquota(const TLinhaDIPR& v)
{
    // The rate becomes whole cents before the second rounding: 11.25 gives 1125. From here on the
    // arithmetic is on integers.
    const qint64 centavos = qRound64(Arredonda(v.cds.FieldByName(QStringLiteral("aliquota")).AsFloat(), 2) * 100);
    // Integer division drops the remainder towards zero, so the 5 is added away from zero
    // according to the sign: 1125 gives 1130 / 10 = 113, written "11,3", and -1125 gives -113. A
    // rate of 14.04 gives 1409 / 10 = 140, written "14,0".
    const qint64 decimos = (centavos < 0 ? centavos - 5 : centavos + 5) / 10;
    // The sign is written apart from the digits because -5 / 10 is 0 and would lose it: -5 tenths
    // must come out as "-0,5". A rate of -0.04 rounds to 0 tenths and gets no sign.
    const qint64 absoluto = decimos < 0 ? -decimos : decimos;
    return (decimos < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 10) + QLatin1Char(',')
           + QString::number(absoluto % 10);
}

const TTabelaCampos<TLinhaDIPR>& registro10()
{
    // Built once at the first call and kept to the program's end, so the returned reference, and
    // the pointers Tabelas takes, stay valid. The same table describes the record and writes it,
    // so a change here reaches both.
    static const TTabelaCampos<TLinhaDIPR> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'0'>},
        {"codDIPR", u"ST", 20, doc<"codDIPR">},
        {"segregacaoMassa", u"ST", 1, doc<"segregacaoMassa">},
        {"benefCusTesouro", u"ST", 1, doc<"benefCusTesouro">},
        {"atoNormativo", u"ST", 6, doc<"atoNormativo">},
        {"exercicioAto", u"ST", 4, doc<"exercicioAto">},
    };
    return t;
}

const TTabelaCampos<TLinhaDIPR>& registro20()
{
    // Both calculation-base kinds are written as the document has them, whatever tipoBaseCalculo
    // says; checa20 only reports the one that its value calls for.
    static const TTabelaCampos<TLinhaDIPR> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'2', u'0'>},
        {"codOrgao", u"ST", 2, orgao},
        {"codDIPR", u"ST", 20, doc<"codDIPR">},
        {"tipoBaseCalculo", u"ST", 1, doc<"tipoBaseCalculo">},
        {"mesCompetencia", u"ST", 2, doc<"mesCompetencia">},
        {"exercicioCompetencia", u"ST", 4, doc<"exercicioCompetencia">},
        {"tipoFundo", u"ST", 1, doc<"tipoFundo">},
        {"remuneraBrutaFolhaPag", u"VL", 14, valor<"remuneraBrutaFolhaPag">},
        {"tipoBaseCalculoContrPrevidencia", u"ST", 1, doc<"tipoBaseCalculoContrPrevidencia">},
        {"tipoBaseCalculoContrSeg", u"ST", 1, doc<"tipoBaseCalculoContrSeg">},
        {"valorBaseCalculoContr", u"VL", 14, valor<"valorBaseCalculoContr">},
        {"tipoContribuicao", u"ST", 1, doc<"tipoContribuicao">},
        {"aliquota", u"VL", 5, aliquota},
        {"valorContribDevida", u"VL", 14, valor<"valorContribDevida">},
    };
    return t;
}

const TTabelaCampos<TLinhaDIPR>& registro30()
{
    static const TTabelaCampos<TLinhaDIPR> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'3', u'0'>},
        {"codOrgao", u"ST", 2, orgao},
        {"codDIPR", u"ST", 20, doc<"codDIPR">},
        {"mesCompetencia", u"ST", 2, doc<"mescompetencia">},
        {"exercicioCompetencia", u"ST", 4, doc<"exercicioCompetencia">},
        {"tipoFundo", u"ST", 1, doc<"tipoFundo">},
        {"tipoRepasse", u"ST", 1, doc<"tipoRepasse">},
        {"tipoContriPatronal", u"ST", 1, doc<"tipoContriPatronal">},
        {"tipoContriSegurado", u"ST", 1, doc<"tipoContriSegurado">},
        {"tipoContribuicao", u"ST", 1, doc<"tipoContribuicao">},
        {"dataRepasse", u"DS", 8, doc<"dataRepasse">},
        {"dataVenciRepasse", u"DS", 8, doc<"dataVenciRepasse">},
        {"valorOriginal", u"VL", 14, valor<"valorOriginal">},
        {"valorOriginalRepassado", u"VL", 14, valor<"valorOriginalRepassado">},
    };
    return t;
}

const TTabelaCampos<TLinhaDIPR>& registro40()
{
    // The competence fields have names of their own in this document, ending in Deducao. checa40
    // reads the same names, so change them in both places.
    static const TTabelaCampos<TLinhaDIPR> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'4', u'0'>},
        {"codOrgao", u"ST", 2, orgao},
        {"codDIPR", u"ST", 20, doc<"codDIPR">},
        {"mesCompetenciaDeducao", u"ST", 2, doc<"mesCompetenciaDeducao">},
        {"exercicioCompetenciaDeducao", u"ST", 4, doc<"exercicioCompetenciaDeducao">},
        {"tipoFundo", u"ST", 1, doc<"tipoFundo">},
        {"tipoRepasse", u"ST", 1, doc<"tipoRepasse">},
        {"tipoContriPatronal", u"ST", 1, doc<"tipoContriPatronal">},
        {"tipoContriSegurado", u"ST", 1, doc<"tipoContriSegurado">},
        {"tipoContribuicao", u"ST", 1, doc<"tipoContribuicao">},
        {"tipoDeducao", u"ST", 1, doc<"tipoDeducao">},
        {"dscTiposDeducoes", u"ST", 200, doc<"dscTiposDeducoes">},
        {"valorDeducao", u"VL", 14, valor<"valorDeducao">},
    };
    return t;
}

const TTabelaCampos<TLinhaDIPR>& registro50()
{
    static const TTabelaCampos<TLinhaDIPR> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'5', u'0'>},
        {"codOrgao", u"ST", 2, orgao},
        {"codDIPR", u"ST", 20, doc<"codDIPR">},
        {"mesCompetencia", u"ST", 2, doc<"mescompetencia">},
        {"exercicioCompetencia", u"ST", 4, doc<"exercicioCompetencia">},
        {"tipoFundo", u"ST", 1, doc<"tipoFundo">},
        {"tipoAporteTransf", u"ST", 1, doc<"tipoAporteTransf">},
        {"dscOutrosAportesTransf", u"ST", 500, doc<"dscOutrosAportesTransf">},
        {"atoNormativo", u"ST", 6, doc<"atoNormativo">},
        {"exercicioAto", u"ST", 4, doc<"exercicioAto">},
        {"valorAporteTransf", u"VL", 14, valor<"valorAporteTransf">},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    // Takes the addresses of the static tables and copies none of them; the text beside each is
    // the record number it is described under.
    return Descrever(QStringLiteral("DIPR"), std::vector<std::pair<const char*, const TTabelaCampos<TLinhaDIPR>*>>{
                                                 {"10", &registro10()},
                                                 {"20", &registro20()},
                                                 {"30", &registro30()},
                                                 {"40", &registro40()},
                                                 {"50", &registro50()}});
}

// A document of the store in `cds`; false when it is missing or unreadable.
bool carrega(TClientDataSet& cds, const char* nome)
{
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QString::fromLatin1(nome);
    // A failure while looking up or loading the document is turned into false, so an exception
    // derived from std::exception does not stop the generation with the file open.
    try {
        // DM is tested first because the call after it goes through the pointer.
        if (!DM || !DM->XML_DB_EXISTE(documento, false))
            return false;
        DM->LOAD_XML_DB(cds, documento, false);
    } catch (const std::exception&) {
        return false;
    }
    // A load that raised nothing but left the dataset closed counts as a missing document too, so
    // callers may walk the rows whenever this returns true.
    return cds.Active();
}

const QString kCodigo = QStringLiteral("CÓDIGO DO DETALHAMENTO DA BASE DE CÁLCULO DA CONTRIBUIÇÃO PATRONAL E SEGURADOS");

// The checks of one record: its caption prefix and the row's code.
struct TChecagem {
    // An aggregate filled with dm, cds and registro, in this order, at each call of a check.
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString registro;
    // Filled in when the object is made, from the row current at that moment, so a new TChecagem
    // is needed for each row. It must stay declared after cds, which it reads while the members
    // are initialised in order.
    QString semCodigo = QStringLiteral("NÃO INFORMADO. CÓDIGO: ") + texto(cds, "codDIPR");

    // Takes the condition for a missing value and logs when it is true. It only reports: the
    // caller writes the row all the same.
    void falta(bool vazio, const char* legenda) const
    {
        if (vazio)
            dm.Gravar_Log({QLatin1Char('(') + registro + QStringLiteral(") ") + QString::fromUtf8(legenda), semCodigo,
                           QString(), false});
    }
    bool vazio(const char* nome) const { return texto(cds, nome).isEmpty(); }
    // Compares text, not numbers: "1" matches and "01" does not.
    bool igual(const char* nome, const char* valor) const { return texto(cds, nome) == QLatin1String(valor); }
    // Kept apart from falta because semCodigo would end in an empty code here; this message leaves
    // the code out.
    void codigo() const
    {
        if (vazio("codDIPR"))
            dm.Gravar_Log({QLatin1Char('(') + registro + QStringLiteral(") ") + kCodigo, QStringLiteral("NÃO INFORMADO."),
                           QString(), false});
    }
};

void checa10(const TChecagem& c)
{
    c.codigo();
    c.falta(c.vazio("segregacaoMassa"), "O ENTE POSSUI SEGREGAÇÃO DA MASSA INSTITUÍDA POR LEI?");
    c.falta(c.vazio("benefCusTesouro"), "O MUNICÍPIO POSSUI BENEFICIÁRIOS CUSTEADOS COM RECURSOS DO TESOURO?");
    c.falta(c.vazio("atoNormativo"), "ATO NORMATIVO");
    c.falta(c.vazio("exercicioAto"), "EXERCÍCIO DO ATO NORMATIVO");
}

void checa20(const TChecagem& c)
{
    c.codigo();
    c.falta(c.vazio("tipoBaseCalculo"), "TIPO DA BASE DE CÁLCULO DA CONTRIBUIÇÃO");
    // The kind decides which detail is required: "1" needs tipoBaseCalculoContrPrevidencia, "2"
    // needs tipoBaseCalculoContrSeg, and another value needs neither.
    c.falta(c.igual("tipoBaseCalculo", "1") && c.vazio("tipoBaseCalculoContrPrevidencia"),
            "TIPO DE BASE DE CÁLCULO DAS CONTRIBUIÇÕES DEVIDAS, RELATIVAS AS FOLHAS DO ÓRGÃO");
    c.falta(c.igual("tipoBaseCalculo", "2") && c.vazio("tipoBaseCalculoContrSeg"),
            "TIPO DE BASE DE CÁLCULO DAS CONTRIBUIÇÕES DEVIDAS DOS SEGURADOS");
    c.falta(c.vazio("mesCompetencia"), "MÊS DE COMPETÊNCIA");
    c.falta(c.vazio("exercicioCompetencia"), "EXERCÍCIO DE COMPETÊNCIA");
    c.falta(c.vazio("tipoContribuicao"), "TIPO DE CONTRIBUIÇÃO");
}

void checa30(const TChecagem& c)
{
    c.codigo();
    c.falta(c.vazio("mescompetencia"), "MÊS DE COMPETÊNCIA");
    c.falta(c.vazio("exercicioCompetencia"), "EXERCÍCIO DE COMPETÊNCIA");
    c.falta(c.vazio("tipoRepasse"), "TIPO DE REPASSE");
    c.falta(c.igual("tipoRepasse", "1") && c.vazio("tipoContriPatronal"), "TIPO DE CONTRIBUIÇÃO PATRONAL");
    c.falta(c.igual("tipoRepasse", "2") && c.vazio("tipoContriSegurado"), "TIPO DE CONTRIBUIÇÃO SEGURADOS");
    c.falta(c.vazio("tipoContribuicao"), "TIPO DE CONTRIBUIÇÃO");
    // Dates go through Data_Vazia and not vazio, so what counts as an empty date is decided by the
    // shared test.
    c.falta(Data_Vazia(texto(c.cds, "dataRepasse")), "DATA DO REPASSE");
    c.falta(Data_Vazia(texto(c.cds, "dataVenciRepasse")), "DATA DO VENCIMENTO DO REPASSE");
}

void checa40(const TChecagem& c)
{
    c.codigo();
    c.falta(c.vazio("mesCompetenciaDeducao"), "MÊS DE COMPETÊNCIA DA DEDUÇÃO");
    c.falta(c.vazio("exercicioCompetenciaDeducao"), "EXERCÍCIO DE COMPETÊNCIA DA DEDUÇÃO");
    c.falta(c.vazio("tipoRepasse"), "TIPOS DE REPASSE");
    c.falta(c.igual("tipoRepasse", "1") && c.vazio("tipoContriPatronal"), "TIPOS DE CONTRIBUIÇÃO PATRONAL");
    c.falta(c.igual("tipoRepasse", "2") && c.vazio("tipoContriSegurado"), "TIPOS DE CONTRIBUIÇÃO SEGURADOS");
    c.falta(c.vazio("tipoContribuicao"), "TIPO DE CONTRIBUIÇÃO");
    c.falta(c.vazio("tipoDeducao"), "TIPOS DE DEDUÇÕES");
    // The description is required for deduction kind "2" only; the other kinds may go without it.
    c.falta(c.igual("tipoDeducao", "2") && c.vazio("dscTiposDeducoes"), "DESCRIÇÃO DA DEDUÇÃO");
}

void checa50(const TChecagem& c)
{
    c.codigo();
    c.falta(c.vazio("mescompetencia"), "MÊS DE COMPETÊNCIA");
    c.falta(c.vazio("exercicioCompetencia"), "EXERCÍCIO DE COMPETÊNCIA");
    c.falta(c.vazio("tipoFundo"), "TIPO DE FUNDO");
    c.falta(c.vazio("tipoAporteTransf"), "TIPOS DE APORTES E TRANSFERÊNCIAS DE RECURSOS");
    // Kind "1" needs both the act and its year, and kind "5" needs a description instead. A row of
    // kind "3", for example, is reported for none of the three.
    c.falta(c.igual("tipoAporteTransf", "1") && c.vazio("atoNormativo"), "ATO NORMATIVO");
    c.falta(c.igual("tipoAporteTransf", "1") && c.vazio("exercicioAto"), "EXERCÍCIO DO ATO NORMATIVO");
    c.falta(c.igual("tipoAporteTransf", "5") && c.vazio("dscOutrosAportesTransf"),
            "DESCRIÇÃO DOS OUTROS APORTES OU TRANSFERÊNCIAS");
}

} // namespace DIPR_2022_

// The order matters: record 10 supplies the code by which the detail rows are picked, and the
// court codes must be loaded before the first detail is written. Each way out after the file is
// opened closes it.
void TdmGera2022::GeraAM_DIPR()
{
    using namespace DIPR_2022_;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    // Only a body of type "05" has a statement to send; the others get the empty file, and no
    // document is loaded for them.
    if (tipoOrgao != QLatin1String("05")) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    const auto passo = [this] {
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    };

    // Record 10: the entity's statements; the details go with the last one's
    // code. Entities are compared as numbers, never as filter text.
    TClientDataSet cabecalhos;
    // Overwritten by each statement of the entity. With statements A and B in this order, both go
    // as record 10, but only the detail rows under B follow.
    QString codigo;
    bool algum = false;
    if (carrega(cabecalhos, "GAVRO_DIPR10.XML")) {
        Atualizar_Progresso(tela.progParcial, -99, cabecalhos.RecordCount(), false);
        for (cabecalhos.First(); !cabecalhos.Eof(); cabecalhos.Next()) {
            // Conversion to a number makes "007" and "7" the same entity; text that is not a
            // number becomes 0.
            if (texto(cabecalhos, "entidade").toInt() != CodEntidade)
                continue;
            checa10({*this, cabecalhos, QStringLiteral("10")});
            // The court code is left empty because record 10 has no codOrgao column.
            Gravar_Linha(Formata_Registro(registro10(), TLinhaDIPR{cabecalhos, QString()}), true);
            codigo = texto(cabecalhos, "codDIPR");
            algum = true;
            ++Contador;
            passo();
        }
    }
    // A pension fund without a statement still sends the file, as "99;".
    if (!algum) {
        // Leaving here also keeps the details from running with an empty codigo, which would match
        // rows that have no code.
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    // The court codes of the entities, which the details carry by their own.
    std::map<int, QString> orgaos;
    // The condition 1 = 1 gives the fragment added by SQL_Da_Base a WHERE clause to continue.
    Abrir_Consulta(QStringLiteral("SELECT te.EMPRESA, te.CODAUDESP FROM TABEMPRESA te WHERE 1 = 1 ")
                       + SQL_Da_Base(QStringLiteral("te")),
                   CdsAux1);
    // emplace keeps the first code found for an entity and ignores later rows with the same
    // number.
    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next())
        orgaos.emplace(CdsAux1.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                       Completa_Zeros(Remove_Espacos(CamposCds::campo(CdsAux1, "CODAUDESP")), 2));
    CdsAux1.Close();

    // The rows of one detail document sent in the month under the
    // statement's code, in document order.
    const int mes = mesAtu.toInt();
    // The check and the field table passed in must belong to the same record as the document,
    // since both read its fields by name.
    const auto detalhes = [&](const char* documento, const char* registro, void (*checa)(const TChecagem&),
                              const TTabelaCampos<TLinhaDIPR>& campos) {
        // A dataset for each document, released on return, so no rows of one record are carried
        // into the next.
        TClientDataSet cds;
        // A missing or unreadable detail document only leaves its record out; the rest of the file
        // is still written.
        if (!carrega(cds, documento))
            return;
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        for (cds.First(); !cds.Eof(); cds.Next()) {
            // The month tested is that of sending, not of competence: a row of competence 2 marked
            // to be sent in 3 goes in the file of month 3. The entity is not tested, so rows of
            // other entities under the same code go too.
            if (texto(cds, "mesEnvioTCE").toInt() != mes || texto(cds, "codDIPR") != codigo)
                continue;
            checa({*this, cds, QString::fromLatin1(registro)});
            // An entity absent from the map falls back to the generating entity's CodigoSicom.
            // find is used so that the lookup adds no blank entry.
            const auto o = orgaos.find(texto(cds, "entidade").toInt());
            Gravar_Linha(Formata_Registro(campos, TLinhaDIPR{cds, o == orgaos.end() ? CodigoSicom : o->second}), true);
            ++Contador;
            passo();
        }
    };
    // The calls set the order of the records in the file: all rows of 20, then 30, 40 and 50.
    detalhes("GAVRO_DIPR20.XML", "20", checa20, registro20());
    detalhes("GAVRO_DIPR30.XML", "30", checa30, registro30());
    detalhes("GAVRO_DIPR40.XML", "40", checa40, registro40());
    detalhes("GAVRO_DIPR50.XML", "50", checa50, registro50());

    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
