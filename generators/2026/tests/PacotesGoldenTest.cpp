// The files of the packages other than the monthly one against their golden
// files: the municipality of fixtures/AM/base.sql plus each case's rows
// (fixtures/<package>/<file>/<case>.sql), the writer run with a fixed clock
// and version, the file compared byte for byte (golden/<package>/<file>/
// <case>.CSV) and the log rows as text beside it (<case>.log).
#include "generators/2026/tests/FixturaPacote.h"

#include "platform/testkit/GoldenFile.h"

#include <QFile>
#include <algorithm>
#include <vector>
#include <gtest/gtest.h>

namespace PacotesGoldenTest_ {

using FixturaPacote::Caso;
using FixturaPacote::Pacote;

struct Pacotes : ::testing::TestWithParam<Caso>, FixturaPacote::Execucao {
    void SetUp() override { Prepara(GetParam()); }
};

struct Escritor {
    int tipo;
    const char* arquivo;
};

const std::vector<Escritor> kEscritores = {
    // One row per writer: {TdmGERA2026::tIP, "IDE"},
    {TdmGERA2026::tIP, "UOC"},
    {TdmGERA2026::tIP, "PRO"},
    {TdmGERA2026::tIP, "AMP"},
    {TdmGERA2026::tAIP, "INCPRO"},
    {TdmGERA2026::tAIP, "INCAMP"},
    {TdmGERA2026::tAIP, "IUOC"},
    {TdmGERA2026::tAIP, "INCUTE"},
    {TdmGERA2026::tIP, "DSP"},
    {TdmGERA2026::tIP, "REC"},
    {TdmGERA2026::tIP, "IDE"},
    {TdmGERA2026::tAIP, "IDE"},
    {TdmGERA2026::tBALANCETE, "IDE"},
    {TdmGERA2026::tDCASP, "IDE"},
    {TdmGERA2026::tEDITAL, "IDE"},
    {TdmGERA2026::tEDITAL, "REGLIC"},
    {TdmGERA2026::tEDITAL, "PARTLIC"},
    {TdmGERA2026::tEDITAL, "ABERLIC"},
    {TdmGERA2026::tEDITAL, "RESPLIC"},
    {TdmGERA2026::tOBRA, "IDE"},
    {TdmGERA2026::tOBRA, "LICOBRAS"},
    {TdmGERA2026::tOBRA, "EXEOBRAS"},
    {TdmGERA2026::tBASICO, "IDE"},
    {TdmGERA2026::tBASICO, "ITEM"},
    {TdmGERA2026::tIP, "MTFIS"},
    {TdmGERA2026::tIP, "RFIS"},
    {TdmGERA2026::tIP, "MTBIARREC"},
    {TdmGERA2026::tIP, "ORGAO"},
    {TdmGERA2026::tIP, "LPP"},
    {TdmGERA2026::tIP, "LOA"},
    {TdmGERA2026::tIP, "LDO"},
    {TdmGERA2026::tIP, "CONSID"},
    {TdmGERA2026::tAIP, "CONSID"},
    {TdmGERA2026::tBALANCETE, "CONSID"},
    {TdmGERA2026::tEDITAL, "CONSID"},
    {TdmGERA2026::tEDITAL, "JULGLIC"},
    {TdmGERA2026::tEDITAL, "PARELIC"},
    {TdmGERA2026::tEDITAL, "HOMOLIC"},
    {TdmGERA2026::tEDITAL, "HABLIC"},
    {TdmGERA2026::tEDITAL, "EVIC"},
    {TdmGERA2026::tEDITAL, "REGADESAO"},
    {TdmGERA2026::tEDITAL, "DISPENSA"},
    {TdmGERA2026::tBALANCETE, "FUNDOS"},
    {TdmGERA2026::tDCASP, "RPSD"},
    {TdmGERA2026::tDCASP, "BO"},
    {TdmGERA2026::tDCASP, "BF"},
    {TdmGERA2026::tDCASP, "BP"},
    {TdmGERA2026::tDCASP, "DVP"},
    {TdmGERA2026::tDCASP, "DFC"},
    {TdmGERA2026::tOBRA, "CADOBRAS"},
};

TEST_P(Pacotes, FileAndLogAsTheCourtReceivesThem)
{
    const Caso c = GetParam();
    const QString arquivo = QString::fromLatin1(c.arquivo);
    const auto escritor = std::find_if(kEscritores.begin(), kEscritores.end(), [&](const Escritor& e) {
        return e.tipo == c.tipo && arquivo == QLatin1String(e.arquivo);
    });
    if (escritor == kEscritores.end())
        FAIL() << "no writer for " << Pacote(c.tipo) << " " << c.arquivo;
    ASSERT_TRUE(dm->Escrever_Arquivo(c.tipo, arquivo));
    const QString golden = Golden(c);
    EXPECT_GOLDEN(dm->PathCSV + arquivo + QStringLiteral(".CSV"), golden + QStringLiteral(".CSV"));
    EXPECT_TRUE(GoldenFile::CompareBytes(Log(), golden + QStringLiteral(".log")));
}

void DCASP_Consolidado(TdmGERA2026& d)
{
    d.tipoDCASP = QStringLiteral("CONSOLIDADO");
}

void DCASP_Isolado(TdmGERA2026& d)
{
    d.tipoDCASP = QStringLiteral("ISOLADO");
}

// The validated original file of a submission sent again: a record 10 with
// the key of the first judgement line (its empty fields as blanks) and a
// record 20 holding the key of another record 10.
void JULGLIC_Original(TdmGERA2026& d)
{
    d.FConteudoRemessaOriginal = std::make_unique<QStringList>(QStringList{
        QStringLiteral("10;1;002;02001; ;2026;7;1;21543876000109; ; ;050001001;10,0000;200,0000;"),
        QStringLiteral("20;1;003;03001; ;2026;12;1;21543876000109; ; ;88001;12,50;")});
}

// The event file's cases: the entity's procurement body and unit of this year.
void EVIC_Responsavel(TdmGERA2026& d)
{
    d.CodOrgao_Resplic = QStringLiteral("03");
    d.CodUnid_Resplic = QStringLiteral("03001");
}

// The opening file's cases of their own submission 30.
void Remessa30(TdmGERA2026& d)
{
    d.nroSeqRemessaMes = QStringLiteral("30");
}

const std::vector<Caso> kCasos = {
    // One row per case: {TdmGERA2026::tIP, "IDE", "plano_plurianual"},
    // Units and bodies with budget; units without a name.
    {TdmGERA2026::tIP, "UOC", "unidades"},
    {TdmGERA2026::tIP, "UOC", "sem_nome"},
    // The plan's programs and their totals; without name or objective.
    {TdmGERA2026::tIP, "PRO", "programas"},
    {TdmGERA2026::tIP, "PRO", "sem_nome_objetivo"},
    // The same programs kept by the plan module too, which this year does
    // not read.
    {TdmGERA2026::tIP, "PRO", "dois_modulos"},
    // The actions in force on 1 January with their goals; without a name.
    {TdmGERA2026::tIP, "AMP", "acoes_metas"},
    {TdmGERA2026::tIP, "AMP", "sem_nome"},
    // The same goals kept by the plan module too, which this year does not
    // read.
    {TdmGERA2026::tIP, "AMP", "dois_modulos"},
    // No record: each file is the empty-file record alone.
    {TdmGERA2026::tIP, "UOC", "vazio"},
    {TdmGERA2026::tIP, "PRO", "vazio"},
    {TdmGERA2026::tIP, "AMP", "vazio"},
    {TdmGERA2026::tIP, "LPP", "vazio"},
    {TdmGERA2026::tIP, "LDO", "vazio"},
    {TdmGERA2026::tIP, "DSP", "vazio"},
    // No manager whose term reaches the exercise: no body is listed.
    {TdmGERA2026::tIP, "ORGAO", "sem_gestor"},
    {TdmGERA2026::tAIP, "INCPRO", "leis_do_mes", "03"},
    {TdmGERA2026::tAIP, "INCPRO", "mes_sem_leis", "05"},
    {TdmGERA2026::tAIP, "INCAMP", "leis_do_mes", "03"},
    {TdmGERA2026::tAIP, "INCAMP", "mes_sem_leis", "05"},
    // The same actions kept by the plan module too, which this year does not
    // read.
    {TdmGERA2026::tAIP, "INCAMP", "dois_modulos", "03"},
    {TdmGERA2026::tAIP, "IUOC", "unidades_do_mes", "03"},
    {TdmGERA2026::tAIP, "IUOC", "mes_sem_unidades", "05"},
    {TdmGERA2026::tAIP, "INCUTE", "conta_unica", "03"},
    {TdmGERA2026::tAIP, "INCUTE", "sem_lei", "03"},
    {TdmGERA2026::tAIP, "INCUTE", "sem_data", "03"},
    {TdmGERA2026::tAIP, "INCUTE", "sem_conta_unica", "03"},
    {TdmGERA2026::tIP, "DSP", "orcamento"},
    {TdmGERA2026::tIP, "DSP", "fonte_invalida"},
    {TdmGERA2026::tIP, "DSP", "funcional_fora_padrao"},
    {TdmGERA2026::tIP, "REC", "orcamento"},
    {TdmGERA2026::tIP, "REC", "vazio"},
    {TdmGERA2026::tIP, "REC", "codigo_fora_padrao"},
    // The identification of every package; "dois_cadcli" holds a second
    // client base, of which nothing is sent.
    {TdmGERA2026::tIP, "IDE", "conta_unica"},
    {TdmGERA2026::tIP, "IDE", "sem_conta_unica", "01", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.OpcaoSemestral = 1; }},
    {TdmGERA2026::tIP, "IDE", "conta_unica_sem_lei"},
    {TdmGERA2026::tIP, "IDE", "tipo_duplicado"},
    {TdmGERA2026::tIP, "IDE", "camara", "01", 2, nullptr, "01"},
    {TdmGERA2026::tIP, "IDE", "sem_identificacao", "01", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.CodigoSicom = QStringLiteral("00");
         d.CodMunENT.clear();
         d.CgcENT.clear();
     }},
    {TdmGERA2026::tIP, "IDE", "exercicio_2025", "01", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.AnoAtu = QStringLiteral("2025"); }},
    {TdmGERA2026::tAIP, "IDE", "dois_cadcli", "05", 1, nullptr, "02", "", 1},
    {TdmGERA2026::tAIP, "IDE", "camara", "05", 2, nullptr, "01"},
    {TdmGERA2026::tAIP, "IDE", "sem_municipio", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.CodMunENT.clear(); }},
    {TdmGERA2026::tBALANCETE, "IDE", "dois_cadcli", "05", 1, nullptr, "02", "", 1},
    {TdmGERA2026::tBALANCETE, "IDE", "sem_cnpj_municipio", "05"},
    {TdmGERA2026::tBALANCETE, "IDE", "sem_municipio_data", "05", 2, nullptr, "01", "", -1,
     +[](TdmGERA2026& d) {
         d.CodMunENT.clear();
         d.DataATU.clear();
     }},
    {TdmGERA2026::tDCASP, "IDE", "dois_cadcli", "12", 1, nullptr, "02", "", 1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("CONSOLIDADO"); }},
    {TdmGERA2026::tDCASP, "IDE", "isolado_camara", "12", 2, nullptr, "01", "", -1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("ISOLADO"); }},
    {TdmGERA2026::tDCASP, "IDE", "sem_cnpj", "12", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("CONSOLIDADO"); }},
    {TdmGERA2026::tEDITAL, "IDE", "dois_cadcli", "05", 1, nullptr, "02", "", 1},
    {TdmGERA2026::tEDITAL, "IDE", "outra_base", "05", 1, nullptr, "02", "", 1},
    {TdmGERA2026::tEDITAL, "IDE", "sem_municipio_data", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.codMunicipio.clear();
         d.DataATU.clear();
     }},
    {TdmGERA2026::tOBRA, "IDE", "dois_cadcli", "05", 1, nullptr, "02", "", 1},
    {TdmGERA2026::tOBRA, "IDE", "sem_cnpj_camara", "05", 2, nullptr, "01"},
    // The month's works contracts: a consortium's tender file (a dispensation
    // as records 10 and 20, processes of 2025 and 2024 without body or unit,
    // the checks) and the city hall's execution file (a dispensation as
    // record 20 only, the low-value ones left out); each the other's "99;",
    // and "99;" for a month without contracts or with only a low-value one.
    {TdmGERA2026::tOBRA, "LICOBRAS", "consorcio", "05", 1, "anterior_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) {
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    {TdmGERA2026::tOBRA, "LICOBRAS", "prefeitura", "05"},
    {TdmGERA2026::tOBRA, "LICOBRAS", "mes_sem_contratos", "06"},
    {TdmGERA2026::tOBRA, "EXEOBRAS", "prefeitura", "05", 1, "anterior_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) {
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    {TdmGERA2026::tOBRA, "EXEOBRAS", "consorcio", "05"},
    {TdmGERA2026::tOBRA, "EXEOBRAS", "mes_sem_contratos", "06"},
    {TdmGERA2026::tOBRA, "EXEOBRAS", "so_baixo_valor", "05"},
    // A tender whose process names its own unit.
    {TdmGERA2026::tOBRA, "EXEOBRAS", "unidade_do_processo", "05"},
    {TdmGERA2026::tBASICO, "IDE", "dois_cadcli", "05", 1, nullptr, "02", "", 1},
    {TdmGERA2026::tBASICO, "IDE", "outra_base", "05", 1, nullptr, "02", "", 1},
    {TdmGERA2026::tBALANCETE, "IDE", "dois_cadcli_sem_base", "05"},
    {TdmGERA2026::tBASICO, "ITEM", "sequencia", "06", 1, nullptr, "02", "7"},
    {TdmGERA2026::tBASICO, "ITEM", "sem_unidade", "06", 1, nullptr, "02", "7"},
    {TdmGERA2026::tBASICO, "ITEM", "fora_do_mes", "06", 1, nullptr, "02", "7"},
    {TdmGERA2026::tBASICO, "ITEM", "mesmo_codigo", "06", 1, nullptr, "02", "7"},
    {TdmGERA2026::tBASICO, "ITEM", "sigla_longa", "06", 1, nullptr, "02", "7"},
    // Three general lines; the general goal 2 is code 2 in both columns.
    {TdmGERA2026::tIP, "MTFIS", "sem_rpps"},
    // Six lines with a pension fund; a code without a row is a zero amount.
    {TdmGERA2026::tIP, "MTFIS", "com_rpps"},
    {TdmGERA2026::tIP, "RFIS", "riscos"},
    {TdmGERA2026::tIP, "RFIS", "sem_riscos"},
    {TdmGERA2026::tIP, "RFIS", "providencia_sem_descricao"},
    {TdmGERA2026::tIP, "MTBIARREC", "previsao"},
    {TdmGERA2026::tIP, "MTBIARREC", "sem_previsao"},
    {TdmGERA2026::tIP, "ORGAO", "entidades"},
    {TdmGERA2026::tIP, "ORGAO", "sem_codigo"},
    {TdmGERA2026::tIP, "ORGAO", "sem_cpf"},
    {TdmGERA2026::tIP, "LPP", "duas_leis"},
    {TdmGERA2026::tIP, "LPP", "sem_lei"},
    {TdmGERA2026::tIP, "LPP", "sem_data"},
    {TdmGERA2026::tIP, "LPP", "sem_publicacao"},
    {TdmGERA2026::tIP, "LOA", "parametros"},
    {TdmGERA2026::tIP, "LOA", "sem_lei"},
    {TdmGERA2026::tIP, "LOA", "sem_data"},
    {TdmGERA2026::tIP, "LOA", "sem_publicacao"},
    {TdmGERA2026::tIP, "LOA", "sem_parametros"},
    {TdmGERA2026::tIP, "LDO", "lei_diretrizes"},
    {TdmGERA2026::tIP, "LDO", "sem_lei"},
    {TdmGERA2026::tIP, "LDO", "sem_data"},
    {TdmGERA2026::tIP, "LDO", "sem_publicacao"},
    {TdmGERA2026::tIP, "CONSID", "planejamento"},
    {TdmGERA2026::tIP, "CONSID", "sem_documento"},
    {TdmGERA2026::tIP, "CONSID", "texto_longo"},
    {TdmGERA2026::tAIP, "CONSID", "inclusoes"},
    {TdmGERA2026::tBALANCETE, "CONSID", "marco", "03"},
    // The legislation: the month's decrees once each, those of ratified
    // processes only, the art. 20 norm of the month; the chamber sends none
    // but its checks run.
    {TdmGERA2026::tEDITAL, "REGLIC", "decretos", "05"},
    {TdmGERA2026::tEDITAL, "REGLIC", "homologados", "05"},
    {TdmGERA2026::tEDITAL, "REGLIC", "norma_art20", "05"},
    {TdmGERA2026::tEDITAL, "REGLIC", "norma_sem_publicacao", "05"},
    {TdmGERA2026::tEDITAL, "REGLIC", "norma_sem_numero", "05"},
    {TdmGERA2026::tEDITAL, "REGLIC", "camara", "05", 2, nullptr, "01"},
    {TdmGERA2026::tEDITAL, "REGLIC", "ano_em_branco", "05"},
    // The responsibles and commission members of the publication package,
    // with the missing phases, a process annulled in the opening file left
    // out and the entity's body for a process without one; "99;" when nothing
    // is due, nothing is selected, or what was met wrote no line.
    {TdmGERA2026::tEDITAL, "RESPLIC", "responsaveis", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.FProcLicAnuladoLista->append(QStringLiteral("104"));
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    {TdmGERA2026::tEDITAL, "RESPLIC", "sem_pacote_1", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("70"); }},
    {TdmGERA2026::tEDITAL, "RESPLIC", "sem_sessoes", "05"},
    {TdmGERA2026::tEDITAL, "RESPLIC", "nada_escrito", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("71"); }},
    {TdmGERA2026::tEDITAL, "RESPLIC", "consorcio", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.codMunicipio = QStringLiteral("99999");
         d.CodigoSicom = QStringLiteral("7");
     }},
    // The participants of the judgement package: once each, with the
    // processes of the package that reached no record logged after the file.
    {TdmGERA2026::tEDITAL, "PARTLIC", "participantes", "05"},
    {TdmGERA2026::tEDITAL, "PARTLIC", "sem_pacote_2", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("2"); }},
    {TdmGERA2026::tEDITAL, "PARTLIC", "consorcio", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.codMunicipio = QStringLiteral("99999");
         d.CodigoSicom = QStringLiteral("7");
     }},
    {TdmGERA2026::tEDITAL, "PARTLIC", "processo_anterior", "05", 1, "processo_anterior_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) {
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    {TdmGERA2026::tEDITAL, "CONSID", "processos", "05"},
    {TdmGERA2026::tEDITAL, "CONSID", "processo_anterior", "05", 1, "processo_anterior_2025.sql"},
    // The judgement: records 10, 20, 40 and 50 of the submission's processes
    // due in it, with their checks and minutes.
    {TdmGERA2026::tEDITAL, "JULGLIC", "julgamento", "05"},
    // Sent again: a record 10 of the judgement package is new unless the
    // original file holds it; without that file, or in any other record, 2.
    {TdmGERA2026::tEDITAL, "JULGLIC", "retificacao", "05", 1, nullptr, "02", "", -1, JULGLIC_Original},
    {TdmGERA2026::tEDITAL, "JULGLIC", "reenvio_sem_original", "05"},
    {TdmGERA2026::tEDITAL, "JULGLIC", "tipo_forcado", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         JULGLIC_Original(d);
         d.FForcarTipoCadastroEdital = 1;
     }},
    {TdmGERA2026::tEDITAL, "JULGLIC", "consorcio", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.codMunicipio = QStringLiteral("99999"); }},
    // A submission without a process due in the file.
    {TdmGERA2026::tEDITAL, "JULGLIC", "nada_devido", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("2"); }},
    // Two batches with different winners: no item under the other batch's winner.
    {TdmGERA2026::tEDITAL, "JULGLIC", "dois_lotes", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("51"); }},
    // The opinions of the publication package: one record per opinion signed
    // by a CPF holder, the processes without one logged after the file (also
    // when no opinion is found at all), the process annulled in the opening
    // file neither sent nor logged.
    {TdmGERA2026::tEDITAL, "PARELIC", "pareceres", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.FProcLicAnuladoLista->append(QStringLiteral("104")); }},
    {TdmGERA2026::tEDITAL, "PARELIC", "sem_pareceres", "05"},
    {TdmGERA2026::tEDITAL, "PARELIC", "nada_devido", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("80"); }},
    {TdmGERA2026::tEDITAL, "PARELIC", "so_homologacao", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("81"); }},
    {TdmGERA2026::tEDITAL, "PARELIC", "consorcio", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.codMunicipio = QStringLiteral("99999");
         d.CodigoSicom = QStringLiteral("7");
     }},
    {TdmGERA2026::tEDITAL, "PARELIC", "responsavel", "05", 1, "responsavel_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) {
         d.nroSeqRemessaMes = QStringLiteral("82");
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    // The unforeseeable events: the exercise's tenders and exemptions with
    // their terms, the previous exercise's processes of the initial EVIC
    // submission, a consortium, and a submission without EVIC rows.
    {TdmGERA2026::tEDITAL, "EVIC", "eventos", "05", 1, nullptr, "02", "", -1, EVIC_Responsavel},
    {TdmGERA2026::tEDITAL, "EVIC", "remessa_inicial", "05", 1, "remessa_inicial_2025.sql", "02", "", -1,
     EVIC_Responsavel},
    {TdmGERA2026::tEDITAL, "EVIC", "consorcio", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.codMunicipio = QStringLiteral("99999");
         d.CodigoSicom = QStringLiteral("7");
     }},
    {TdmGERA2026::tEDITAL, "EVIC", "sem_eventos", "05"},
    // The price-registration adhesions: a submission's adhesions with their
    // records, the discount after them and one process reported after the
    // file; a process with two phase-1 responsibles written once; a batch
    // without description, an item without code and a winner without
    // document; only a process that is no adhesion; no process under
    // REGADESAO.
    {TdmGERA2026::tEDITAL, "REGADESAO", "adesao", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.nroSeqRemessaMes = QStringLiteral("110");
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    {TdmGERA2026::tEDITAL, "REGADESAO", "dois_responsaveis", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("111"); }},
    {TdmGERA2026::tEDITAL, "REGADESAO", "verificacoes", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("113"); }},
    {TdmGERA2026::tEDITAL, "REGADESAO", "fora_do_arquivo", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("112"); }},
    {TdmGERA2026::tEDITAL, "REGADESAO", "sem_processos", "05"},
    // The exemptions: a dispensation by item and a public call by batch with
    // their records and checks, then with their suppliers and discounts or
    // additions; a works exemption with its works; without the documents
    // link; a listed process the file does not select; a submission without
    // exemptions.
    {TdmGERA2026::tEDITAL, "DISPENSA", "processos", "05"},
    {TdmGERA2026::tEDITAL, "DISPENSA", "fornecedores", "05"},
    {TdmGERA2026::tEDITAL, "DISPENSA", "acrescimo", "05"},
    {TdmGERA2026::tEDITAL, "DISPENSA", "obras", "05"},
    {TdmGERA2026::tEDITAL, "DISPENSA", "sem_link", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.linkEdital.clear(); }},
    {TdmGERA2026::tEDITAL, "DISPENSA", "somente_105", "05"},
    {TdmGERA2026::tEDITAL, "DISPENSA", "sem_dispensa", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("2"); }},
    // The homologation package: items, global prices, dates and responsibles;
    // a price registration; the checks; a submission without the package.
    // The qualification file: a company qualified in a session before the
    // judgement and a winner after it, with partners and certificates; the
    // same as a consortium with the type forced; the checks; a submission
    // with nothing due.
    {TdmGERA2026::tEDITAL, "HABLIC", "habilitacao", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.nroSeqRemessaMes = QStringLiteral("100");
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    {TdmGERA2026::tEDITAL, "HABLIC", "consorcio_forcado", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.nroSeqRemessaMes = QStringLiteral("100");
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
         d.codMunicipio = QStringLiteral("99999");
         d.CodigoSicom = QStringLiteral("7");
         d.FForcarTipoCadastroEdital = 1;
     }},
    {TdmGERA2026::tEDITAL, "HABLIC", "verificacoes", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("101"); }},
    {TdmGERA2026::tEDITAL, "HABLIC", "nada_devido", "05"},
    {TdmGERA2026::tEDITAL, "HOMOLIC", "homologacao", "05"},
    {TdmGERA2026::tEDITAL, "HOMOLIC", "registro_preco", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("60"); }},
    {TdmGERA2026::tEDITAL, "HOMOLIC", "verificacoes", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("61"); }},
    {TdmGERA2026::tEDITAL, "HOMOLIC", "sem_pacote_3", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("62"); }},
    {TdmGERA2026::tEDITAL, "HOMOLIC", "chamada_publica", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("63"); }},
    {TdmGERA2026::tEDITAL, "HOMOLIC", "consorcio", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.codMunicipio = QStringLiteral("99999"); }},
    {TdmGERA2026::tEDITAL, "HOMOLIC", "tipo_forcado", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         d.nroSeqRemessaMes = QStringLiteral("60");
         d.FForcarTipoCadastroEdital = 1;
     }},
    // The opening file: the shared submission's publication package (one
    // process reported after the file), as a consortium, with only works
    // asked for, and a submission without that package.
    {TdmGERA2026::tEDITAL, "ABERLIC", "remessa", "05"},
    {TdmGERA2026::tEDITAL, "ABERLIC", "detalhes", "05"},
    {TdmGERA2026::tEDITAL, "ABERLIC", "consorcio", "05", 1, nullptr, "51", "", -1,
     +[](TdmGERA2026& d) {
         d.codMunicipio = QStringLiteral("99999");
         d.CodigoSicom = QStringLiteral("07");
     }},
    {TdmGERA2026::tEDITAL, "ABERLIC", "apenas_obras", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.ApenasObras = true; }},
    {TdmGERA2026::tEDITAL, "ABERLIC", "sem_pacote_publicacao", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("32"); }},
    // Registration types from the control rows, and the same forced to 1.
    {TdmGERA2026::tEDITAL, "ABERLIC", "tipos_cadastro", "05", 1, nullptr, "02", "", -1, Remessa30},
    {TdmGERA2026::tEDITAL, "ABERLIC", "forcado_inicial", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         Remessa30(d);
         d.FForcarTipoCadastroEdital = 1;
     }},
    {TdmGERA2026::tEDITAL, "ABERLIC", "responsavel", "05", 1, "responsavel_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) {
         Remessa30(d);
         d.CodOrgao_Resplic = QStringLiteral("03");
         d.CodUnid_Resplic = QStringLiteral("03001");
     }},
    {TdmGERA2026::tEDITAL, "ABERLIC", "modalidades", "05", 1, nullptr, "02", "", -1, Remessa30},
    {TdmGERA2026::tEDITAL, "ABERLIC", "origem_obra", "05", 1, nullptr, "02", "", -1, Remessa30},
    {TdmGERA2026::tEDITAL, "ABERLIC", "datas", "05", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) {
         Remessa30(d);
         d.linkEdital = QStringLiteral("  ");
     }},
    // The chamber's only publication process is not selected.
    {TdmGERA2026::tEDITAL, "ABERLIC", "selecao_vazia", "05", 2, nullptr, "01", "", -1, Remessa30},
    // No register of funds: "99;" alone; an entity of code 0: every record
    // once, empty, with its errors.
    {TdmGERA2026::tBALANCETE, "FUNDOS", "sem_fundos", "05"},
    {TdmGERA2026::tBALANCETE, "FUNDOS", "entidade_zero", "05"},
    // The payments of unpaid commitments without cash: consolidated only,
    // from the 2025 inscription document.
    {TdmGERA2026::tDCASP, "RPSD", "consolidado", "12", 1, "consolidado_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("CONSOLIDADO"); }},
    {TdmGERA2026::tDCASP, "RPSD", "isolado", "12", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("ISOLADO"); }},
    {TdmGERA2026::tDCASP, "RPSD", "sem_base_anterior", "12", 1, nullptr, "02", "", -1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("CONSOLIDADO"); }},
    {TdmGERA2026::tDCASP, "RPSD", "sem_iderp", "12", 1, "sem_iderp_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("CONSOLIDADO"); }},
    {TdmGERA2026::tDCASP, "RPSD", "sem_restos", "12", 1, "consolidado_2025.sql", "02", "", -1,
     +[](TdmGERA2026& d) { d.tipoDCASP = QStringLiteral("CONSOLIDADO"); }},
    // The statements copied from their stored sheets, consolidated or of the
    // entity alone; a missing sheet is a warning and gives no line.
    {TdmGERA2026::tDCASP, "BO", "completo", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BO", "isolado", "12", 1, nullptr, "02", "", -1, DCASP_Isolado},
    {TdmGERA2026::tDCASP, "BO", "sem_registro_50", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BO", "outro_tipo_ou_ano", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BO", "sem_planilhas", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    // The financial balance's amounts against its totals.
    {TdmGERA2026::tDCASP, "BF", "equilibrado", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BF", "inconsistente", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BF", "isolado_sem_registro_20", "12", 1, nullptr, "02", "", -1, DCASP_Isolado},
    {TdmGERA2026::tDCASP, "BF", "sem_planilhas", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BF", "sem_registro_10", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    // The patrimonial balance adds its own totals and writes the sources under
    // every surplus row; the other two copy their sheets as they are.
    {TdmGERA2026::tDCASP, "BP", "completo", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BP", "isolado_sem_fontes", "12", 1, nullptr, "02", "", -1, DCASP_Isolado},
    {TdmGERA2026::tDCASP, "BP", "sem_registro_70", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BP", "sem_planilhas", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "BP", "sem_fontes", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "DVP", "completo", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "DVP", "isolado_sem_registro_30", "12", 1, nullptr, "02", "", -1, DCASP_Isolado},
    {TdmGERA2026::tDCASP, "DVP", "sem_planilhas", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "DFC", "completo", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "DFC", "sem_registro_100", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    {TdmGERA2026::tDCASP, "DFC", "sem_planilhas", "12", 1, nullptr, "02", "", -1, DCASP_Consolidado},
    // The works register: the month's inspectors, situations with their
    // stoppages and measurements of the city hall with the checks; the same
    // sent by a consortium; the chamber's own; a month with situations only;
    // a month without any.
    {TdmGERA2026::tOBRA, "CADOBRAS", "obras", "05"},
    {TdmGERA2026::tOBRA, "CADOBRAS", "consorcio", "05", 1, nullptr, "51", "", -1,
     +[](TdmGERA2026& d) {
         d.codMunicipio = QStringLiteral("99999");
         d.CodigoSicom = QStringLiteral("7");
     }},
    {TdmGERA2026::tOBRA, "CADOBRAS", "camara", "05", 2, nullptr, "01"},
    {TdmGERA2026::tOBRA, "CADOBRAS", "so_situacoes", "06"},
    {TdmGERA2026::tOBRA, "CADOBRAS", "sem_registros", "07"},
};

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& i)
{
    return std::string(Pacote(i.param.tipo)) + "_" + i.param.arquivo + "_" + i.param.caso;
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Pacotes, ::testing::ValuesIn(kCasos), NomeCaso);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Pacotes);

} // namespace PacotesGoldenTest_

namespace PacotesGoldenTest_ {

// "Gerar Apenas Log de Erros": the financial balance's total check is logged,
// every error at line 1 since no line is written, and no file is left.
struct DemonstracaoSoLog : Pacotes {};

TEST_P(DemonstracaoSoLog, LogsTheTotalCheckAndWritesNoFile)
{
    dm->Apenas_Log = true;
    dm->Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("BF"));
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("BF.CSV")));
    const QByteArray conserto = QByteArrayLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS "
                                                  "12 A 18/ VISUALIZAR O BALANÇO FINANCEIRO\n");
    EXPECT_EQ(Log(), QByteArrayLiteral("ERRO | BF | 1 | BALANÇO FINANCEIRO | BF - INGRESSOS - INCONSISTENTE - SOMA DOS "
                                       "CAMPOS: 22.253.002,53, TOTAL INGRESSO: 22.253.002,54 | ")
                         + conserto
                         + QByteArrayLiteral("ERRO | BF | 1 | BALANÇO FINANCEIRO | BF - DISPÊNDIOS - INCONSISTENTE - "
                                             "SOMA DOS CAMPOS: 44.253.002,53, TOTAL DISPENDIOS: 44.253.002,53 | ")
                         + conserto);
}

INSTANTIATE_TEST_SUITE_P(BF, DemonstracaoSoLog,
                         ::testing::Values(Caso{TdmGERA2026::tDCASP, "BF", "inconsistente", "12", 1, nullptr, "02", "",
                                                -1, DCASP_Consolidado}));

} // namespace PacotesGoldenTest_
