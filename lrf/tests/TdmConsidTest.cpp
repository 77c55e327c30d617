// The considerations' data module on a real year database: the save rules
// with their messages and focused controls, the deletion, the conversion of
// documents of versions 1 and 2, the process number and the file lists.
#include "lrf/TdmConsid.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoConsid.h"
#include "lrf/DocumentoLRF.h"
#include "platform/base/Exception.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace TdmConsidTest_ {

// A row's values by field; a missing field stays null.
using Linha = std::vector<std::pair<const char*, Variant>>;

Variant t(const char* s) { return Variant(QString::fromUtf8(s)); }
Variant i(qint64 v) { return Variant(v); }

// A row that passes every rule: AM of 05/2026 about 04/2026.
Linha valida()
{
    return {{"MES_REMESSA", t("05")}, {"ANO_REMESSA", i(2026)}, {"MES_CONSID", t("04")}, {"ANO_CONSID", i(2026)},
            {"MODULO", t("AM")},      {"ARQUIVO", t("REC")},    {"CONSIDERACOES", t("Receita revista")}};
}

Linha com(Linha l, const char* campo, Variant v)
{
    for (auto& [c, valor] : l)
        if (qstrcmp(c, campo) == 0) {
            valor = std::move(v);
            return l;
        }
    l.emplace_back(campo, std::move(v));
    return l;
}

struct TdmConsidTest : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmConsid dm;

    void insere(const Linha& l)
    {
        dm.incluir();
        for (const auto& [c, v] : l)
            dm.cdsConsid.FieldByName(QString::fromLatin1(c)).setValue(v);
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }

    // The stored document as the current field list reads it.
    int linhasGravadas()
    {
        TClientDataSet cds;
        DocumentoLRF::Declara(cds, DocumentoConsid::Campos());
        return DocumentoLRF::Carrega(cds, DocumentoConsid::Nome) ? cds.RecordCount() : -1;
    }

    void guarda(const QByteArray& xml)
    {
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES "
                                                "('GAVRO_CONSID.XML', :A, -1)"),
                     {Variant(xml)});
    }
};

struct CasoRegra {
    const char* nome;
    Linha linha;
    const char* mensagem; // null: the row is saved
    const char* foco;
};

const char* kMesRemessa = "Informe o MÊS em que será gerado e enviado o arquivo \"CONSID - Considerações\"!";
const char* kAnoRemessa = "Informe o ANO em que será gerado e enviado o arquivo \"CONSID - Considerações\"!";
const char* kMesConsid = "Informe o MÊS a que se referem as considerações informadas!";
const char* kAnoConsid = "Informe o ANO a que se referem as considerações informadas!";
const char* kAnoMaior =
    "O ANO a que se referem as considerações não pode ser maior que o ANO em que o arquivo CONSID será enviado!";
const char* kMesMaior =
    "O MÊS a que se referem as considerações não pode ser maior que o MÊS em que o arquivo CONSID será enviado!";

std::vector<CasoRegra> casos()
{
    const Linha v = valida();
    const auto semRef = [&](const char* modulo) {
        return com(com(com(v, "MODULO", t(modulo)), "MES_CONSID", Variant()), "ANO_CONSID", Variant());
    };
    return {
        {"valida", v, nullptr, ""},
        {"sem_mes_remessa", com(v, "MES_REMESSA", Variant()), kMesRemessa, "cbMesRemessa"},
        {"mes_remessa_em_branco", com(v, "MES_REMESSA", t("  ")), kMesRemessa, "cbMesRemessa"},
        {"sem_ano_remessa", com(v, "ANO_REMESSA", Variant()), kAnoRemessa, "edAnoRemessa"},
        {"sem_modulo", com(v, "MODULO", Variant()), "Informe o MÓDULO!", "cbModulo"},
        {"sem_arquivo", com(v, "ARQUIVO", t("")), "Informe o ARQUIVO!", "cbArquivo"},
        {"sem_consideracoes", com(v, "CONSIDERACOES", t(" \r\n ")), "Informe as CONSIDERAÇÕES!", "memoConsid"},
        // The first rule that fails is the one told.
        {"nada", {}, kMesRemessa, "cbMesRemessa"},
        {"am_sem_mes_ref", com(v, "MES_CONSID", Variant()), kMesConsid, "cbMesConsid"},
        {"balancete_sem_mes_ref", com(com(v, "MODULO", t("BALANCETE")), "MES_CONSID", Variant()), kMesConsid,
         "cbMesConsid"},
        {"am_sem_ano_ref", com(v, "ANO_CONSID", Variant()), kAnoConsid, "edAnoConsid"},
        {"ip_sem_ano_ref", semRef("IP"), kAnoConsid, "edAnoConsid"},
        {"ip_sem_mes_ref", com(com(v, "MODULO", t("IP")), "MES_CONSID", Variant()), nullptr, ""},
        {"aip_sem_referencia", semRef("AIP"), nullptr, ""},
        {"edital_sem_referencia", semRef("EDITAL"), nullptr, ""},
        {"ano_ref_maior", com(com(v, "ANO_CONSID", i(2025)), "ANO_REMESSA", i(2024)), kAnoMaior, "edAnoConsid"},
        {"mes_ref_maior", com(com(v, "MES_CONSID", t("05")), "MES_REMESSA", t("04")), kMesMaior, "cbMesConsid"},
        {"mes_ref_igual", com(v, "MES_CONSID", t("05")), nullptr, ""},
        {"dezembro_antes_de_janeiro",
         com(com(com(com(v, "MES_CONSID", t("12")), "ANO_CONSID", i(2024)), "MES_REMESSA", t("01")), "ANO_REMESSA",
             i(2025)),
         nullptr, ""},
        // Neither the entity nor the process is required, for any module.
        {"edital_sem_processo", com(com(semRef("EDITAL"), "ARQUIVO", t("ABERLIC")), "PROCLIC", Variant()), nullptr, ""},
    };
}

TEST_F(TdmConsidTest, SaveRulesTellTheirMessageAndControl)
{
    for (const CasoRegra& c : casos()) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        dm.carregaXML();
        insere(c.linha);
        const bool salvou = dm.salvar();
        if (c.mensagem) {
            EXPECT_FALSE(salvou);
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensagem)});
            ASSERT_FALSE(dialogos.Calls().empty());
            EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
            EXPECT_EQ(dm.ComponenteFocus, QString::fromLatin1(c.foco));
            EXPECT_EQ(dm.cdsConsid.State(), TDataSetState::dsInsert);
            dm.cdsConsid.Cancel();
        } else {
            EXPECT_TRUE(salvou);
            EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
            EXPECT_EQ(dm.cdsConsid.State(), TDataSetState::dsBrowse);
        }
    }
    // Only the rows that passed reached the store, in the order of entry.
    dm.carregaXML();
    EXPECT_EQ(dm.cdsConsid.RecordCount(), 7);
}

TEST_F(TdmConsidTest, NewExerciseHasNoDocumentUntilTheFirstSave)
{
    dm.carregaXML();
    EXPECT_TRUE(dm.cdsConsid.Active());
    EXPECT_TRUE(dm.cdsConsid.IsEmpty());
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoConsid::Nome));
    insere(valida());
    ASSERT_TRUE(dm.salvar());
    EXPECT_EQ(linhasGravadas(), 1);
}

TEST_F(TdmConsidTest, RefusedStoreKeepsTheRowInEditAndTheDocumentAsItWas)
{
    dm.carregaXML();
    insere(valida());
    ASSERT_TRUE(dm.salvar());
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION E_RECUSA 'recusado'"),
                              QStringLiteral("CREATE TRIGGER T_RECUSA FOR XMLFORFILES BEFORE UPDATE AS "
                                             "BEGIN EXCEPTION E_RECUSA; END")});
    dialogos.Clear();
    insere(com(valida(), "ARQUIVO", t("EMP")));
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(textos(), QStringList{"Erro ao salvar os dados!"});
    EXPECT_EQ(dm.cdsConsid.State(), TDataSetState::dsEdit);
    EXPECT_EQ(dm.cdsConsid.FieldByName("ARQUIVO").AsString(), "EMP");
    EXPECT_EQ(linhasGravadas(), 1);
}

TEST_F(TdmConsidTest, DeletingAsksAndTheLastRowDeletesTheDocument)
{
    dm.carregaXML();
    insere(valida());
    ASSERT_TRUE(dm.salvar());
    insere(com(valida(), "ARQUIVO", t("EMP")));
    ASSERT_TRUE(dm.salvar());

    dialogos.Clear();
    dialogos.Answer(mrNo);
    EXPECT_FALSE(dm.excluir());
    EXPECT_EQ(linhasGravadas(), 2);

    dialogos.Clear();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.excluir());
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?", "Registro excluído com Sucesso!"}));
    EXPECT_EQ(linhasGravadas(), 1);
    EXPECT_EQ(dm.cdsConsid.FieldByName("ARQUIVO").AsString(), "REC");

    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.excluir());
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoConsid::Nome));
    dm.carregaXML();
    EXPECT_TRUE(dm.cdsConsid.IsEmpty());

    dialogos.Clear();
    EXPECT_FALSE(dm.excluir());
    EXPECT_EQ(textos(), QStringList{"Não há nenhum registro selecionado!"});
}

// Hand-made documents of the older versions: integer years, a memo text.
QByteArray documentoAntigo(int versao)
{
    QByteArray campos = "<FIELD attrname=\"MES_REMESSA\" fieldtype=\"string\" WIDTH=\"2\"/>"
                        "<FIELD attrname=\"ANO_REMESSA\" fieldtype=\"i4\"/>"
                        "<FIELD attrname=\"MES_CONSID\" fieldtype=\"string\" WIDTH=\"2\"/>"
                        "<FIELD attrname=\"ANO_CONSID\" fieldtype=\"i4\"/>"
                        "<FIELD attrname=\"MODULO\" fieldtype=\"string\" WIDTH=\"40\"/>"
                        "<FIELD attrname=\"ARQUIVO\" fieldtype=\"string\" WIDTH=\"20\"/>"
                        "<FIELD attrname=\"CONSIDERACOES\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"3000\"/>";
    QByteArray linha2 = "<ROW MES_REMESSA=\"03\" ANO_REMESSA=\"2026\" MODULO=\"AIP\" ARQUIVO=\"INCPRO\" "
                        "CONSIDERACOES=\"" + QByteArray("Programa inclu\xED" "do").toBase64() + "\"";
    if (versao == 2) {
        campos += "<FIELD attrname=\"PROCLIC\" fieldtype=\"string\" WIDTH=\"9\"/>";
        linha2 += " PROCLIC=\"000012/26\"";
    }
    linha2 += "/>";
    return "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + campos
           + "</FIELDS><PARAMS/></METADATA><ROWDATA>"
             "<ROW MES_REMESSA=\"05\" ANO_REMESSA=\"2026\" MES_CONSID=\"04\" ANO_CONSID=\"2026\" MODULO=\"AM\" "
             "ARQUIVO=\"REC\" CONSIDERACOES=\""
           + QByteArray("Linha 1\r\nLinha 2").toBase64() + "\"/>" + linha2 + "</ROWDATA></DATAPACKET>";
}

TEST_F(TdmConsidTest, OlderVersionsOpenIntactAndAreStoredBackInVersion3)
{
    for (int versao : {1, 2}) {
        SCOPED_TRACE(versao);
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES")});
        guarda(documentoAntigo(versao));
        ASSERT_EQ(dm.versaoGravada(), versao);
        dm.carregaXML();

        EXPECT_EQ(dm.versaoGravada(), 3);
        EXPECT_EQ(DocumentoLRF::CamposGravados(DocumentoConsid::Nome),
                  QStringList({"MES_REMESSA", "ANO_REMESSA", "MES_CONSID", "ANO_CONSID", "MODULO", "ARQUIVO",
                               "CONSIDERACOES", "PROCLIC", "ENTIDADE"}));
        ASSERT_EQ(dm.cdsConsid.RecordCount(), 2);
        auto& c = dm.cdsConsid;
        c.First();
        EXPECT_EQ(c.FieldByName("MES_REMESSA").AsString(), "05");
        EXPECT_EQ(c.FieldByName("ANO_REMESSA").AsInteger(), 2026);
        EXPECT_EQ(c.FieldByName("MES_CONSID").AsString(), "04");
        EXPECT_EQ(c.FieldByName("ANO_CONSID").AsInteger(), 2026);
        EXPECT_EQ(c.FieldByName("MODULO").AsString(), "AM");
        EXPECT_EQ(c.FieldByName("ARQUIVO").AsString(), "REC");
        EXPECT_EQ(c.FieldByName("CONSIDERACOES").AsString(), "Linha 1\r\nLinha 2");
        EXPECT_TRUE(c.FieldByName("PROCLIC").IsNull());
        EXPECT_TRUE(c.FieldByName("ENTIDADE").IsNull());
        c.Next();
        EXPECT_TRUE(c.FieldByName("MES_CONSID").IsNull());
        EXPECT_TRUE(c.FieldByName("ANO_CONSID").IsNull());
        EXPECT_EQ(c.FieldByName("CONSIDERACOES").AsString(), QString::fromUtf8("Programa incluído"));
        EXPECT_EQ(c.FieldByName("PROCLIC").AsString(), versao == 2 ? "000012/26" : "");
        EXPECT_TRUE(c.FieldByName("ENTIDADE").IsNull());
        EXPECT_TRUE(dialogos.Calls().empty());

        // A second load finds the current version and changes nothing.
        dm.carregaXML();
        EXPECT_EQ(dm.cdsConsid.RecordCount(), 2);
    }
}

TEST_F(TdmConsidTest, OlderDocumentWithoutRowsIsDeleted)
{
    QByteArray vazio = documentoAntigo(1);
    vazio = vazio.left(vazio.indexOf("<ROWDATA>")) + "<ROWDATA></ROWDATA></DATAPACKET>";
    guarda(vazio);
    dm.carregaXML();
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoConsid::Nome));
    EXPECT_TRUE(dm.cdsConsid.IsEmpty());
}

TEST(TdmConsidProcesso, TypedNumberBecomesSixDigitsAndYear)
{
    const struct {
        const char* digitado;
        const char* exercicio;
        const char* esperado;
    } casos[] = {
        {"7", "2025", "000007/25"},
        {"000045/24", "2025", "000045/24"},
        {"45/3", "2026", "000045/03"},
        {"12345/ 9", "2026", "012345/09"},
        {"12/24", "2025", "000012/24"},
        {"12/2024", "2025", "000012/24"},
        {"000045/", "2025", "000045/25"},
        {"1234567", "2025", "123456/25"},
        {"", "2025", ""},
        {"  ", "2025", "  "},
        {"/", "2025", "/"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TdmConsid::NormalizaProcesso(QString::fromLatin1(c.digitado), QString::fromLatin1(c.exercicio)),
                  QString::fromLatin1(c.esperado))
            << c.digitado;
}

TEST(TdmConsidProcesso, TextWithoutNumberIsAConversionError)
{
    for (const char* digitado : {"//////", "000012/2x", "ab/24"})
        EXPECT_THROW(TdmConsid::NormalizaProcesso(QString::fromLatin1(digitado), QStringLiteral("2025")),
                     EConvertError)
            << digitado;
}

TEST(TdmConsidArquivos, EachModuleOffersItsFilesByYear)
{
    EXPECT_EQ(TdmConsid::ArquivosDoModulo("BALANCETE", 2026), QStringList({"IDE", "FUNDOS", "BALANCETE", "CONSID"}));
    EXPECT_EQ(TdmConsid::ArquivosDoModulo("IP", 2026).size(), 14);
    EXPECT_EQ(TdmConsid::ArquivosDoModulo("AIP", 2018), QStringList({"IDE", "INCPRO", "INCAMP", "IUOC", "CONSID"}));
    EXPECT_TRUE(TdmConsid::ArquivosDoModulo("AIP", 2019).contains("INCUTE"));
    EXPECT_TRUE(TdmConsid::ArquivosDoModulo("EDITAL", 2024).isEmpty());
    EXPECT_EQ(TdmConsid::ArquivosDoModulo("EDITAL", 2025).first(), "IDE");
    EXPECT_EQ(TdmConsid::ArquivosDoModulo("EDITAL", 2025).last(), "CONSID");
    EXPECT_TRUE(TdmConsid::ArquivosDoModulo("", 2026).isEmpty());

    const QStringList am2024 = TdmConsid::ArquivosDoModulo("AM", 2024);
    const QStringList am2025 = TdmConsid::ArquivosDoModulo("AM", 2025);
    EXPECT_TRUE(am2024.contains("PESSOA") && am2024.contains("REGLIC") && am2024.contains("CONCIBANC"));
    EXPECT_FALSE(am2025.contains("PESSOA") || am2025.contains("REGLIC"));
    EXPECT_EQ(am2025.mid(0, 3), QStringList({"IDE", "ORGAO", "CONSOR"}));
    EXPECT_EQ(am2025.last(), "REL_DSP_PESSOAL");
    EXPECT_FALSE(TdmConsid::ArquivosDoModulo("AM", 2020).contains("REL_FUNDEB"));
    EXPECT_FALSE(TdmConsid::ArquivosDoModulo("AM", 2021).contains("DIPR"));
    EXPECT_TRUE(TdmConsid::ArquivosDoModulo("AM", 2021).contains("REL_FUNDEB"));
    EXPECT_TRUE(TdmConsid::MostraProcesso("EDITAL", 2025));
    EXPECT_FALSE(TdmConsid::MostraProcesso("EDITAL", 2024));
    EXPECT_FALSE(TdmConsid::MostraProcesso("AM", 2026));
}

} // namespace TdmConsidTest_
