// What the years pass to the qualification walks, each value on a fixture
// month. HabilitacaoMes (2021 to 2023) on 2022's months: the processes of
// the month (2022's May of 3401, won by 3701 with 3702 accepted in second
// place, and of 3402, won by the person 3703, here made a reverse auction
// whose result is of no award; 2022's May where 3402 was ratified in March
// and rectified in May), the check before a record 10, the partners'
// checks (3702's single partner of type 2) and the year's records 20 after
// the suppliers' (also on 2022's May of no process). HabilitacaoProcesso12 (2018,
// 2019) on 2018's May where only 3401 was released to purchasing (3702 won
// in 3402), with and without the year's records 20 (also on 2018's May of
// no process). HabilitacaoAM's partners' document kind, each caller's, on
// 2019's and 2020's months with a partner (3711) of supplier kind 04.
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoMes.h"
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoProcesso12.h"

#include "generators/2018/Registros2018.h"
#include "generators/2019/Registros2019.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloEdital.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <tuple>

namespace RegrasHABLICTest_ {

namespace M = HabilitacaoMes;

const TCasoMes kProcesso{.pacote = "AM", .arquivo = "HABLIC", .caso = "processo_da_habilitacao", .mes = "05"};
const TCasoMes kRetificado{.pacote = "AM", .arquivo = "HABLIC", .caso = "habilitacao", .mes = "05"};
const TCasoMes kLiberados{.pacote = "AM", .arquivo = "HABLIC", .caso = "liberados", .mes = "05"};
const TCasoMes kVencedores{.pacote = "AM", .arquivo = "HABLIC", .caso = "vencedores", .mes = "05"};

// The processes of the month each year takes: 2021's, ratified or sent;
// 2022's, a reverse auction only by a result of an award; 2023's, brought
// by a rectification too.
QString De2021(const QString& a) { return TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas(a); }
QString De2022(const QString& a) { return De2021(a) + M::Pregao_Primeira_Adjudicacao(a); }
QString De2023(const QString& a) { return TModuloEdital::SQL_Licitacoes_Mes(a) + M::Pregao_Primeira_Adjudicacao(a); }

void Verificar_Socio(TModuloGerador& dm, const M::THabilitado& h, TClientDataSet& socio, int socios)
{
    HabilitacaoLicitacao::Verificar_Socio(dm, h, socio, socios);
}

// The test's check before a record 10: a row naming the supplier.
void Antes10(TModuloGerador& dm, const M::THabilitado& h)
{
    dm.Gravar_Log({QStringLiteral("ANTES DO 10"), h.codif, QStringLiteral("DO TESTE"), false});
}

M::TAno Ano(QString (*processos)(const QString&))
{
    return {.processos = processos};
}

QByteArray Erro(int linha, const QByteArray& campo, const QByteArray& descricao, const QByteArray& resolver)
{
    return "ERRO | HABLIC | " + QByteArray::number(linha) + " | " + campo + " | " + descricao + " | " + resolver
           + "\n";
}

const QByteArray kSocio3702 = Erro(5, "(11) HABLIC", "Completar",
                                   "Fornecedor CÓDIGO: 3702, CNPJ: 77.888.999/0001-11 É NECESSÁRIO INFORMAR TODOS OS "
                                   "TIPOS DE PARTICIPAÇÃO (\"1-Representante Legal\" e \"2-Demais membros do quadro "
                                   "societário\") NO QUADRO SOCIETÁRIO PARA EMPRESA HABILITADA");

// The process and the supplier's document of each record 10.
QStringList Habilitados(const QByteArray& arquivo)
{
    QStringList r;
    for (const QString& l : ExecucaoPeca::Linhas(arquivo))
        if (l.startsWith(QLatin1String("10;")))
            r << l.section(QLatin1Char(';'), 4, 4) + QLatin1Char(' ') + l.section(QLatin1Char(';'), 6, 6);
    return r;
}

struct Caso {
    const char* nome;
    TCasoMes mes;
    M::TAno ano;
    // 3402 a reverse auction whose result is of no award.
    bool pregao;
    QStringList habilitados;
    QByteArrayList logCom;
    QByteArray logSem;
};

const QStringList kDe3401 = {QStringLiteral("2022/00000041 44555666000177"),
                             QStringLiteral("2022/00000041 77888999000111")};

std::vector<Caso> Casos()
{
    M::TAno socios = Ano(De2022);
    socios.verificarSocio = Verificar_Socio;
    M::TAno antes = Ano(De2022);
    antes.verificacao10 = Antes10;
    return {
        {"processos=2021", kProcesso, Ano(De2021), true, kDe3401 + QStringList{QStringLiteral("42 52998224725")}, {},
         {}},
        {"processos=2022", kProcesso, Ano(De2022), true, kDe3401, {}, {}},
        {"processos=2022 retificado", kRetificado, Ano(De2022), false, {}, {}, {}},
        {"processos=2023 retificado", kRetificado, Ano(De2023), false, {}, {}, {}},
        {"verificarSocio=Verificar_Socio", kProcesso, socios, false, {}, {kSocio3702}, {}},
        {"verificarSocio=Verificar_Socio_Vencedor", kProcesso, Ano(De2022), false, {}, {}, "3702"},
        // Before each record 10: 3701 on line 1, 3702 on 4, 3703 on 6.
        {"verificacao10", kProcesso, antes, false, {},
         {Erro(1, "ANTES DO 10", "3701", "DO TESTE"), Erro(4, "ANTES DO 10", "3702", "DO TESTE"),
          Erro(6, "ANTES DO 10", "3703", "DO TESTE")},
         {}},
        {"verificacao10 vazia", kProcesso, Ano(De2022), false, {}, {}, "ANTES DO 10"},
    };
}

TEST(RegrasHABLIC, CadaValorDoMes)
{
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s
            = ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2022")), c.mes, [&c](TModuloGerador& dm) {
                  if (c.pregao) {
                      DM->Conexao.ExecSQL(
                          QStringLiteral("UPDATE CADLIC SET LICIT = 'PREGÃO PRESENCIAL' WHERE PK_CADLIC = 3402"));
                      DM->Conexao.ExecSQL(QStringLiteral("UPDATE CADPRO_FINAL SET SUBEM = 0 WHERE PK_CADPRO_FINAL = 3403"));
                  }
                  M::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), c.ano);
              });
        ASSERT_TRUE(s.existe);
        const QStringList habilitados = Habilitados(s.arquivo);
        if (!c.habilitados.isEmpty())
            EXPECT_EQ(habilitados, c.habilitados);
        if (QByteArray(c.mes.caso) == kRetificado.caso)
            EXPECT_EQ(habilitados.contains(QStringLiteral("42 52998224725")),
                      QByteArray(c.nome).contains("2023"));
        for (const QByteArray& linha : c.logCom)
            EXPECT_TRUE(s.log.contains(linha)) << linha.toStdString() << "\n" << s.log.toStdString();
        if (!c.logSem.isEmpty())
            EXPECT_FALSE(s.log.contains(c.logSem)) << s.log.toStdString();
    }
}

// 2021 brings a reverse auction by any result and checks every company's
// partners; 2022 only by a result of an award and the winners' partners;
// 2023 brings a process by its rectification too and logs a blank
// qualification date before the record 10.
TEST(RegrasHABLIC, ValorDeCadaAnoDoMes)
{
    const TAnoTeste& de2022 = *Anos::Ano(QStringLiteral("2022"));
    static const M::TTabela registro10 = M::Com_Tamanho(M::Registro10(), "nroProcessoLicitatorio", 12);
    static const M::TTabela registro11 = M::Com_Tamanho(M::Registro11(), "nroProcessoLicitatorio", 12);
    M::TAno de2021 = Ano(De2021);
    de2021.registro10 = &registro10;
    de2021.registro11 = &registro11;
    de2021.verificarSocio = Verificar_Socio;
    for (const auto& [a, ano] : {std::pair{"2022", Ano(De2022)}, std::pair{"2021", de2021}})
        for (const TCasoMes& mes : {kProcesso, kRetificado}) {
            SCOPED_TRACE(std::string(a) + " " + mes.caso);
            ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(a)), de2022, mes, [ano](TModuloGerador& dm) {
                M::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), ano);
            });
        }
    const TAnoTeste& de2023 = *Anos::Ano(QStringLiteral("2023"));
    EXPECT_TRUE(Habilitados(ExecucaoAno::Executa(de2023, de2022, kRetificado).arquivo)
                    .contains(QStringLiteral("42 52998224725")));
    const TCasoMes semData{.pacote = "AM", .arquivo = "HABLIC", .caso = "habilitacao", .mes = "05"};
    EXPECT_TRUE(ExecucaoAno::Executa(de2023, semData)
                    .log.contains(Erro(7, "Data de abertura do envelope da licitacao", "NÃO INFORMADO.",
                                       "INFORMAR EM COMPRAS >> LICITACAO >> CADASTRO DE LICITACAO")));
}

// The year's records 20 come after every supplier's records, each counted:
// on a month of suppliers the file is the walk's with those lines last; on a
// month without any they alone, without "99;". Without them the walk writes
// none.
void Registro20_Do_Teste(TModuloGerador& dm)
{
    dm.Gravar_Linha(QStringLiteral("20;DO TESTE;"), true);
    ++dm.Contador;
}

TEST(RegrasHABLIC, CadaValorDosRegistros20)
{
    const TAnoTeste& de2022 = *Anos::Ano(QStringLiteral("2022"));
    M::TAno com = Ano(De2022);
    com.registros20 = &Registro20_Do_Teste;
    const auto executa = [&](const TCasoMes& mes, const M::TAno& ano) {
        return ExecucaoPeca::Executa(de2022, mes, [&ano](TModuloGerador& dm) {
            M::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), ano);
        });
    };
    const ExecucaoAno::TSaida comMes = executa(kProcesso, com);
    const ExecucaoAno::TSaida semMes = executa(kProcesso, Ano(De2022));
    ASSERT_TRUE(comMes.existe);
    QStringList linhas = ExecucaoPeca::Linhas(comMes.arquivo);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.takeLast(), QStringLiteral("20;DO TESTE;"));
    EXPECT_EQ(linhas, ExecucaoPeca::Linhas(semMes.arquivo));
    EXPECT_FALSE(linhas.isEmpty());
    EXPECT_EQ(comMes.log, semMes.log);
    // No process in May (an entity of code 0 alone, which the walk itself
    // does not read).
    const TCasoMes semProcesso{.pacote = "AM", .arquivo = "HABLIC", .caso = "entidade_zero", .mes = "05"};
    EXPECT_EQ(ExecucaoPeca::Linhas(executa(semProcesso, com).arquivo), QStringList{QStringLiteral("20;DO TESTE;")});
    EXPECT_EQ(ExecucaoPeca::Linhas(executa(semProcesso, Ano(De2022)).arquivo), QStringList{QStringLiteral("99;")});
}

// The processes of the month of the walk of 2018 and 2019: 2018's only when
// released to purchasing; a bidder qualifies by winning in the process
// itself (77888999000111, second in 2018/0000004, only in 42, which it won).
TEST(RegrasHABLIC, CadaValorDoProcesso12)
{
    const TAnoTeste& de2018 = *Anos::Ano(QStringLiteral("2018"));
    for (const auto& [nome, doMes, habilitados] :
         {std::tuple{"doMes=2018", &LICITACOES_2018_::Homologadas_Do_Mes,
                     QStringList{QStringLiteral("2018/0000004 44555666000177")}},
          std::tuple{"doMes=2019", &RESPONSAVEL_2019_::Sql_Do_Mes,
                     QStringList{QStringLiteral("2018/0000004 44555666000177"),
                                 QStringLiteral("42 77888999000111"), QStringLiteral("42 52998224725")}}}) {
        SCOPED_TRACE(nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(
            de2018, kLiberados, [doMes](TModuloGerador& dm) { Escritores::GeraAM_HABLIC_Processo12(dm, doMes); });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(Habilitados(s.arquivo), habilitados);
    }
    // Each year's own writer passes its own.
    EXPECT_EQ(Habilitados(ExecucaoAno::Executa(de2018, kLiberados).arquivo),
              QStringList{QStringLiteral("2018/0000004 44555666000177")});
    EXPECT_TRUE(Habilitados(ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2019")), de2018, kLiberados).arquivo)
                    .contains(QStringLiteral("42 52998224725")));
}

// The year's records 20 of the walk of 2018 and 2019 come after every
// supplier's records, each counted: 2019 passes its credentialing of the
// entity of code 0, 2018 none. On 2018's month of 3401 the file is the
// walk's with that line last; on its month of no process but the entity of
// code 0 the line alone, without "99;"; without them "99;" alone.
TEST(RegrasHABLIC, CadaValorDosRegistros20DoProcesso12)
{
    const TAnoTeste& de2018 = *Anos::Ano(QStringLiteral("2018"));
    const auto executa = [&](const TCasoMes& mes, Escritores::TRegistros20 registros20) {
        return ExecucaoPeca::Executa(de2018, mes, [registros20](TModuloGerador& dm) {
            Escritores::GeraAM_HABLIC_Processo12(dm, &LICITACOES_2018_::Homologadas_Do_Mes, registros20);
        });
    };
    const ExecucaoAno::TSaida com = executa(kLiberados, &Registro20_Do_Teste);
    const ExecucaoAno::TSaida sem = executa(kLiberados, nullptr);
    ASSERT_TRUE(com.existe);
    QStringList linhas = ExecucaoPeca::Linhas(com.arquivo);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.takeLast(), QStringLiteral("20;DO TESTE;"));
    EXPECT_EQ(linhas, ExecucaoPeca::Linhas(sem.arquivo));
    EXPECT_EQ(Habilitados(sem.arquivo), QStringList{QStringLiteral("2018/0000004 44555666000177")});
    EXPECT_EQ(com.log, sem.log);
    const TCasoMes semProcesso{.pacote = "AM", .arquivo = "HABLIC", .caso = "entidade_zero", .mes = "05"};
    EXPECT_EQ(ExecucaoPeca::Linhas(executa(semProcesso, &Registro20_Do_Teste).arquivo),
              QStringList{QStringLiteral("20;DO TESTE;")});
    EXPECT_EQ(ExecucaoPeca::Linhas(executa(semProcesso, nullptr).arquivo), QStringList{QStringLiteral("99;")});
    // Each year's own writer on that month: 2019's credentialing of empty
    // values, 2018's "99;".
    EXPECT_EQ(ExecucaoPeca::Linhas(ExecucaoAno::Executa(de2018, semProcesso).arquivo),
              QStringList{QStringLiteral("99;")});
    EXPECT_EQ(ExecucaoPeca::Linhas(ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2019")), de2018, semProcesso).arquivo),
              QStringList{QStringLiteral("20; ; ; ; ; ; ; ; ; ; ; ; ; ; ; ; ; ; ; ; ;")});
}

// The partners' document kind and number each caller of HabilitacaoAM
// passes: 2019 (the walk of the 12-character processes, 2018's too) kind 3
// for a supplier neither person nor company, whose number is its code; 2020
// no kind, told.
TEST(RegrasHABLIC, DocumentoDoSocio)
{
    const ExecucaoAno::TPreparo socioDeOutroTipo = [](TestInstalacao& inst, const QString& fixturas) {
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("HABLIC/vencedores.sql"));
        inst.Executa(inst.Ano(), QStringList{QStringLiteral("UPDATE DESFOR SET CODTIP = '04' WHERE CODIF = 3711")});
    };
    for (const auto& [a, socio, told] :
         {std::tuple{"2019", QStringLiteral("11;03;03001;2019;2019/0000004;2;44555666000177;3;3711;1;"), false},
          std::tuple{"2020", QStringLiteral("11;03;03001;2020;2020/0000004;2;44555666000177;0;3711;1;"), true}}) {
        SCOPED_TRACE(a);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(a));
        const ExecucaoAno::TSaida s
            = ExecucaoAno::Executa(ano, ano, kVencedores, socioDeOutroTipo, nullptr, [](TModuloGerador& dm) {
                  // The entity's procurement body and unit as the window binds them.
                  dm.CodOrgao_Resplic = QStringLiteral("03");
                  dm.CodUnid_Resplic = QStringLiteral("03001");
              });
        ASSERT_TRUE(s.existe);
        EXPECT_TRUE(ExecucaoPeca::Linhas(s.arquivo).contains(socio)) << s.arquivo.toStdString();
        EXPECT_EQ(s.log.contains("TIPO DE DOCUMENTO | NÃO INFORMADO. Fornecedor CÓDIGO: 3711 |"), told);
    }
}

} // namespace RegrasHABLICTest_
