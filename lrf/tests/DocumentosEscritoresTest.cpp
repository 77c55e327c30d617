// The documents as the LRF data modules store them, read by the 2026 writers:
// each case removes the fixture's own document, types the rows through the
// data modules' rules and stores, then runs the writer against the golden
// file of the case.
#include "generators/2026/tests/FixturaPacote.h"

#include "lrf/TdmConsid.h"
#include "lrf/TdmDadosLRF.h"
#include "lrf/TdmOperCred.h"
#include "lrf/TdmPubLRF.h"
#include "platform/dataset/DataPacket.h"

#include <QFile>

#include <gtest/gtest.h>

namespace DocumentosEscritoresTest_ {

using FixturaPacote::Caso;

struct Documentos : ::testing::Test, FixturaPacote::Execucao {
    // The case's rows without the documents the fixture brings.
    void prepara(const Caso& c) { Prepara(c, {QStringLiteral("DELETE FROM XMLFORFILES")}); }

    // Every message the data modules showed was a success.
    void semFalhas()
    {
        for (const auto& chamada : dialogos.Calls())
            EXPECT_TRUE(chamada.text.contains(QStringLiteral("Sucesso"))) << chamada.text.toStdString();
    }
};

struct Consideracao {
    const char* mesRemessa;
    int anoRemessa;
    const char* mesConsid; // "": none
    int anoConsid;         // 0: none
    const char* modulo;
    const char* arquivo;
    const char* texto;
    const char* proclic = nullptr;
    int entidade = 0;
};

void consideracoes(TdmConsid& c, const std::vector<Consideracao>& linhas)
{
    c.carregaXML();
    for (const Consideracao& l : linhas) {
        c.incluir();
        auto campo = [&](const char* n) -> TField& { return c.cdsConsid.FieldByName(QString::fromLatin1(n)); };
        campo("MES_REMESSA").setAsString(QString::fromLatin1(l.mesRemessa));
        campo("ANO_REMESSA").setAsInteger(l.anoRemessa);
        if (*l.mesConsid)
            campo("MES_CONSID").setAsString(QString::fromLatin1(l.mesConsid));
        if (l.anoConsid)
            campo("ANO_CONSID").setAsInteger(l.anoConsid);
        campo("MODULO").setAsString(QString::fromLatin1(l.modulo));
        campo("ARQUIVO").setAsString(QString::fromLatin1(l.arquivo));
        campo("CONSIDERACOES").setAsString(QString::fromUtf8(l.texto));
        if (l.proclic)
            campo("PROCLIC").setAsString(QString::fromLatin1(l.proclic));
        if (l.entidade)
            campo("ENTIDADE").setAsInteger(l.entidade);
        ASSERT_TRUE(c.salvar()) << l.texto;
    }
}

TEST_F(Documentos, TrialBalanceConsiderations)
{
    const Caso c{TdmGERA2026::tBALANCETE, "CONSID", "marco", "03"};
    prepara(c);
    TdmConsid consid;
    consideracoes(consid, {
                              {"03", 2026, "03", 2026, "BALANCETE", "BALANCETE", "Saldo de abertura ajustado em março"},
                              {"04", 2026, "04", 2026, "BALANCETE", "BALANCETE", "DE ABRIL"},
                              {"03", 2026, "03", 2026, "AM", "REC", "DO ACOMPANHAMENTO"},
                              {"03", 2026, "02", 2026, "BALANCETE", "FUNDOS", "Fundo criado em fevereiro"},
                          });
    semFalhas();
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("CONSID"));
    ConfereGolden(c, QStringLiteral("CONSID"));
}

TEST_F(Documentos, PlanningConsiderations)
{
    const Caso c{TdmGERA2026::tIP, "CONSID", "planejamento"};
    prepara(c);
    TdmConsid consid;
    // The window asks a send month of every row; the planning files take none.
    consideracoes(consid, {
                              {"05", 2026, "05", 2026, "AM", "REC", "DO ACOMPANHAMENTO"},
                              {"01", 2026, "", 2026, "IP", "PRO",
                               "Programa 0001 revisto na audiência pública;\r\nver ata nº 3."},
                              {"01", 2025, "", 2025, "IP", "LOA", "DO ANO ANTERIOR"},
                              {"01", 2026, "", 0, "AIP", "INCPRO", "DA INCLUSÃO"},
                              {"01", 2026, "", 2025, "IP", "LOA", "Lei publicada em 2025"},
                          });
    semFalhas();
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("CONSID"));
    ConfereGolden(c, QStringLiteral("CONSID"));
}

// A publication typed as the grid takes it.
struct Publicacao {
    const char* mes;
    const char* tipo;
    const char* publicado;
    QDate data;
    const char* local;
    const char* periodo;
    int exercicio;
    const char* link;
};

void publicacoes(TdmPubLRF& p, const std::vector<Publicacao>& linhas)
{
    p.iniciaForm();
    for (const Publicacao& l : linhas) {
        p.CdsPub.Append();
        auto campo = [&](const char* n) -> TField& { return p.CdsPub.FieldByName(QString::fromLatin1(n)); };
        campo("mesGeracao").setAsString(QString::fromLatin1(l.mes));
        campo("TipoRel").setAsString(QString::fromLatin1(l.tipo));
        campo("publicado").setAsString(QString::fromLatin1(l.publicado));
        campo("DataPub").setAsDateTime(QDateTime(l.data, QTime()));
        campo("LocalPub").setAsString(QString::fromUtf8(l.local));
        campo("PeriodoReferencia").setAsString(QString::fromLatin1(l.periodo));
        campo("exercReferencia").setAsInteger(l.exercicio);
        if (*l.link)
            campo("link").setAsString(QString::fromLatin1(l.link));
        p.CdsPub.Post();
    }
    ASSERT_TRUE(p.salvar());
}

// The month's data with every amount `valor`.
void dadosDoMes(TdmDadosLRF& d, const char* mes, const char* medidas, const Decimal& valor)
{
    d.incluir();
    d.cdsDados.FieldByName(QStringLiteral("mesReferencia")).setAsString(QString::fromLatin1(mes));
    d.cdsDados.FieldByName(QStringLiteral("medidasCorretivas")).setAsString(QString::fromUtf8(medidas));
    for (int i = 0; i < d.cdsDados.Fields().Count(); ++i) {
        TField& f = d.cdsDados.Fields()[i];
        if (f.DataType() == TFieldType::ftCurrency)
            f.setAsCurrency(valor);
    }
    d.cdsDadosAfterScroll();
}

void medida(TdmDadosLRF& d, const char* numero, const char* descricao)
{
    d.cdsMedidas.Append();
    d.cdsMedidas.FieldByName(QStringLiteral("medida")).setAsString(QString::fromLatin1(numero));
    if (*descricao)
        d.cdsMedidas.FieldByName(QStringLiteral("descrMedida")).setAsString(QString::fromUtf8(descricao));
    d.cdsMedidas.Post();
}

TEST_F(Documentos, MarchDataWithoutTheMonthsPublication)
{
    const Caso c{TdmGERA2026::tAM, "DCLRF", "marco", "03"};
    prepara(c);
    TdmDadosLRF dados;
    dados.ano = 2026;
    dados.carregaXML();
    dadosDoMes(dados, "03", "SEM MEDIDAS", Decimal(25, 1));
    medida(dados, "99", "NÃO VAI");
    ASSERT_TRUE(dados.salvar(2));
    TdmPubLRF pub;
    publicacoes(pub, {{"02", "RREO", "1", QDate(2026, 2, 27), "DIÁRIO OFICIAL", "1", 2026,
                       "https://abadia.mg.gov.br/rreo"}});
    semFalhas();
    dm->Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("DCLRF"));
    ConfereGolden(c, QStringLiteral("DCLRF"));
}

TEST_F(Documentos, ChambersPublication)
{
    const Caso c{TdmGERA2026::tAM, "DCLRF", "camara", "02", 2, nullptr, "01"};
    prepara(c);
    TdmDadosLRF dados;
    dados.ano = 2026;
    dados.carregaXML();
    dadosDoMes(dados, "02", "NÃO VAI", Decimal::fromInt(1));
    medida(dados, "1", "");
    ASSERT_TRUE(dados.salvar(2));
    TdmPubLRF pub;
    publicacoes(pub, {{"02", "RGF", "1", QDate(2026, 2, 26), "MURAL DA CÂMARA", "3", 2025,
                       "https://camara.abadia.mg.gov.br/rgf"}});
    semFalhas();
    dm->Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("DCLRF"));
    ConfereGolden(c, QStringLiteral("DCLRF"));
}

// December through the three windows' data modules: the data of the month
// with its goal missed and two measures (an "other" one with its text), the
// questionnaire with a contracted operation and forbidden ones answered,
// a complete RREO, an unpublished RGF and the month before's publication.
TEST_F(Documentos, DecemberThroughTheThreeDataModules)
{
    const Caso c{TdmGERA2026::tAM, "DCLRF", "janelas", "12"};
    prepara(c);
    TdmDadosLRF dados;
    dados.ano = 2026;
    dados.carregaXML();
    dadosDoMes(dados, "11", "NOVEMBRO", Decimal::fromInt(7));
    ASSERT_TRUE(dados.salvar(1));
    dadosDoMes(dados, "12", "Limite de garantias revisto;\r\nnovo contrato", Decimal(123456789, 2));
    dados.cdsDados.FieldByName(QStringLiteral("vlVariacaoDC")).setAsCurrency(Decimal(-525, 2));
    medida(dados, "4", "TEXTO QUE NÃO VAI");
    medida(dados, "99", "Mutirão de cobrança da dívida ativa");
    ASSERT_TRUE(dados.salvar(2));

    TdmOperCred oper;
    oper.carregaXML();
    for (const QString& p : TdmOperCred::Perguntas())
        oper.responde(p, 2);
    oper.responde(QStringLiteral("contOpCredito"), 1);
    oper.cdsDados.FieldByName(QStringLiteral("institFinanc")).setAsInteger(104);
    oper.cdsDados.FieldByName(QStringLiteral("descricao")).setAsString(QStringLiteral("Amortização antecipada"));
    oper.responde(QStringLiteral("opCredVedadas"), 1);
    oper.responde(QStringLiteral("recebimentoAntec"), 1);
    ASSERT_TRUE(oper.salvar());

    TdmPubLRF pub;
    publicacoes(pub, {
                         {"11", "RREO", "1", QDate(2026, 11, 28), "DIÁRIO OFICIAL", "5", 2026, "https://abadia.mg.gov.br/rreo-5"},
                         {"12", "RREO", "1", QDate(2026, 12, 20), "DIÁRIO OFICIAL DO MUNICÍPIO", "6", 2026,
                          "https://abadia.mg.gov.br/rreo-6"},
                         {"12", "RGF", "2", QDate(2026, 12, 20), "NÃO VAI", "3", 2026, "https://abadia.mg.gov.br/nao"},
                     });
    semFalhas();
    dm->Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("DCLRF"));
    ConfereGolden(c, QStringLiteral("DCLRF"));
}

// A damaged stored document stops the writer that reads it with an error
// naming the document, and the run's stop leaves no empty court file of it.
TEST(DocumentoDanificado, IsNamedAndLeavesNoEmptyFile)
{
    const struct {
        const char* documento;
        const char* arquivo;
        Caso caso;
        const char* escritor;
    } casos[] = {
        {"DADOSLRF.XML", "DCLRF", {TdmGERA2026::tAM, "DCLRF", "marco", "03"}, "DCLRF"},
        {"GAVRO_IDERP.XML", "IDERP", {TdmGERA2026::tAM, "DCLRF", "dezembro", "12"}, "IDERP"},
        {"GAVRO_CONSID.XML", "CONSID", {TdmGERA2026::tAM, "CONSID", "maio", "05"}, "CONSID"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        FixturaPacote::Execucao e;
        e.Prepara(c.caso, {QStringLiteral("DELETE FROM XMLFORFILES"),
                           QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('%1', "
                                          "'<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>', -1)")
                               .arg(QString::fromLatin1(c.documento))});
        try {
            e.dm->Escrever_Arquivo(TdmGERA2026::tAM, QString::fromLatin1(c.escritor));
            ADD_FAILURE() << "the writer went on";
        } catch (const EInvalidDataPacket& x) {
            EXPECT_EQ(x.Message(), QStringLiteral("Documento XML inválido \"%1\": ROWDATA antes de METADATA")
                                       .arg(QString::fromLatin1(c.documento)));
        }
        // As the window ends a run that stopped.
        e.dm->Fechar_Arquivo_Interrompido();
        EXPECT_FALSE(QFile::exists(e.dm->PathCSV + QString::fromLatin1(c.arquivo) + QStringLiteral(".CSV")));
    }
}

} // namespace DocumentosEscritoresTest_
