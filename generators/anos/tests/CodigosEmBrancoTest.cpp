// A court code or a text cleared in the suite to an empty text reads as
// none where the years of the layouts before 2023 take the column or
// another: the product's own code for its item code, the managing unit's
// body and unit for its code, the contract's short object for its object.
// Each case clears one value of a year's fixture month and reads the line
// that carries it through each year that reads it so.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "core/testkit/FixturaSQL.h"

#include "generators/common/modulo/TModuloGerador.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace CodigosEmBrancoTest_ {

struct Caso {
    const char* nome;
    const char* fixtura;
    TCasoMes mes;
    std::vector<const char*> anos;
    // What clears the value, over the case's rows.
    QStringList limpa;
    // The line that carries the value, and what it carries.
    const char* linha;
    const char* esperado;
    // A log row that must not be there.
    QByteArray semLog = {};
};

void Orgao_Licitacao(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("04");
    dm.CodUnid_Resplic = QStringLiteral("04001");
}

const std::vector<Caso> kCasos = {
    // A dispensation's item of a product whose court code is empty: its own
    // code, as the ITEM file declares the product.
    {"DISPENSA item", "2022", {"AM", "DISPENSA", "dispensas", "05"}, {"2022", "2021"},
     {QStringLiteral("UPDATE CADEST SET CADPROTCE = '' WHERE CADPRO = '080.001.001'")},
     "^12;01;01001;2022;51;1;[^;]*;1;$", ";080001001;1;"},
    // An opening's item alike.
    {"ABERLIC item", "2021", {"AM", "ABERLIC", "lotes", "05"}, {"2021"},
     {QStringLiteral("UPDATE CADEST SET CADPROTCE = '' WHERE CADPRO = '001.0001'")},
     "^12;02;02001;2021;31;[^;]*;1;$", ";0010001;1;"},
    // A late link of a contract whose managing unit's court code is empty:
    // the unit by its body and unit, as the contracts file sends it, and no
    // error of a missing unit.
    {"EMP record 30 unit", "2022", {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
     {"2022", "2021", "2020", "2019"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('02.03', 1, '', '02', '03')"),
      QStringLiteral("UPDATE CONTRATOS SET CODLO_GESTOR = '02.03' WHERE CODIGO = '0047/2022'")},
     "^30;02;02001;000447;", ";02003;0047;",
     "(30) UNIDADE ORÇAMENTÁRIA DO CONTRATO | (ERRO SICOM CÓD. 132) NÃO INFORMADO. CONTRATO: 0047/2022"},
    // A commitment's contract whose managing unit's court code is empty:
    // the unit by its body and unit, as the contracts file sends it; not the
    // commitment's (02001), nor the suite's local code (02.02), which the
    // court never registered.
    {"EMP record 10 contract unit", "2022", {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
     {"2023", "2022", "2021", "2020", "2019"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.02'")},
     "^10;02;02001;[^;]*;[^;]*;[^;]*;[^;]*;[^;]*;[^;]*;[^;]*;000461;", ";02002;52;"},
    // An empty unit court code reads as none, the unit by its body and unit:
    // a dispensation's budget line,
    {"DISPENSA record 16 unit", "2022", {"AM", "DISPENSA", "dispensas", "05"}, {"2022", "2021"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^16;01;01001;2022;51;1;", ";02;02001;04;122;"},
    // and so a year back, where two cards of one classification make one line;
    {"DISPENSA record 16 unit, by classification", "2018", {"AM", "DISPENSA", "fichas_da_classificacao", "05"},
     {"2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^16;01;01001;2018;51;1;", ";1;02;02001;04;122;"},
    // an opening's,
    {"ABERLIC record 16 unit", "2021", {"AM", "ABERLIC", "lotes", "05"}, {"2021"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^16;02;02001;2021;31;", ";02;02001;04;122;"},
    // a contract's allocation,
    {"CONTRATOS record 12 unit", "2022", {"AM", "CONTRATOS", "contratos_do_mes", "05"}, {"2023", "2022", "2021", "2020"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('010203', 1, '', '02', '03')")},
     "^12;[0-9]*0012;", ";02;02003;10;301;"},
    // an invoice's liquidated commitment,
    {"NTF record 20 unit", "2021", {"AM", "NTF", "notas_do_mes", "05"}, {"2023", "2022", "2021"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '03.01'")},
     "^20;88;A;", ";06052021;03001;02052021;"},
    // a vehicle's registration, written off in the month, on the
    // administration's cost centre: that centre's unit;
    {"CVC registration unit", "2023", {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
     {"2023"},
     {QStringLiteral("UPDATE VEICULO_TCE SET CODLO_TCE = '' WHERE CODIGO = 2")},
     "^40;02;[^;]*;RST2B34;", ";02001;RST2B34;"},
    // a vehicle's fuel bought under a commitment of that line's unit,
    {"CVC record 20 commitment unit", "2023", {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
     {"2023"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '010201'")},
     "^20;02;02003;V0001;2;", ";2;02001;000045;"},
    // a waiver's planned budget line, its items' cards on one line,
    {"DISPENSA record 16 unit, planned", "2020", {"AM", "DISPENSA", "dispensas_comum", "05"}, {"2020"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^16;01;01001;2020;51;1;02;", ";02;02001;04;122;"},
    // the same vehicle's fuel a year or more back.
    {"CVC record 20 commitment unit, earlier years", "2023",
     {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
     {"2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '010201'")},
     "^20;02;02003;V0001;2;", ";2;02001;000045;"},
    // A bank account's agreement whose court number is empty: its own number.
    {"CTB agreement number", "2022", {"AM", "CTB", "maio", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^10;509;", ";1;123;02042022;"},
    // A bank account whose court code is empty: its own number.
    {"CTB account", "2022", {"AM", "CTB", "maio", "05"}, {"2023", "2022", "2021", "2020", "2019"},
     {QStringLiteral("UPDATE DESCON SET CODIGO_TCE = '' WHERE CONTA = 505")},
     "^20;02;505;200;", ";02;505;200;"},
    // A works whose court code is empty: its number and year.
    {"EXEOBRAS works code", "2021", {"OBRA", "EXEOBRAS", "processo_longo", "05"}, {"2022", "2021"},
     {QStringLiteral("UPDATE CADOBRA SET NUMEROTCE = '' WHERE PK_CADOBRA = 2102")},
     "^20;002;02001;32;", ";1;132021;DRENAGEM DA RUA B;"},
    // A contract whose full object is empty: its short object.
    {"CONTRATOS object", "2019", {"AM", "CONTRATOS", "contratos_do_mes", "05"}, {"2019", "2018"},
     {QStringLiteral("UPDATE CONTRATOS SET OBJETO_COMPLETO = '' WHERE OBJETO = 'SERVIÇOS DE LIMPEZA URBANA'")},
     "^10;20190012;", ";SERVICOS DE LIMPEZA URBANA;"},
};

// A unit whose court code is empty is registered by the units' file under
// its body, "0" and unit: every other file names it so, or the court finds
// no unit of that code. Each case clears a unit's court code and reads a
// line of a file that names the unit.
const std::vector<Caso> kUnidades = {
    {"EMP record 10 unit", "2022", {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;02;[^;]*;04;122;0002;2005; ;339030;01;000457;", "10;02;02001;04;"},
    {"ANL record 10 unit", "2022", {"AM", "ANL", "anulacoes_do_mes", "05", 1, "02", -1, 6},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '03.01'")},
     "^10;02;[^;]*;000045;", "10;02;03001;000045;"},
    {"LQD record 10 unit", "2022", {"AM", "LQD", "liquidacoes_do_mes", "05", 1, "02", -1, 6, 4},
     {"2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '03.01'")},
     "^10;00006000000002;", ";02;03001;1;000458;"},
    {"ALQ record 10 unit", "2022", {"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('03.01', 1, '', '03', '01')")},
     "^10;00006000000002;", ";02;03001;000057;"},
    {"OPS record 10 unit", "2022", {"AM", "OPS", "pagamentos", "05", 1, "02", -1, 6, 4},
     {"2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;02;[^;]*;40;12052022;300,00;", "10;02;02001;40;"},
    {"AOP record 10 unit", "2022", {"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4},
     {"2022", "2021", "2020"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('03.01', 1, '', '03', '01')")},
     "^10;1;02;[^;]*;35;", ";02;03001;35;"},
    {"AOC record 14 unit", "2022", {"AM", "AOC", "decretos_do_mes", "05"},
     {"2022", "2021", "2020"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^14;0026;01;", ";02;02001;10;301;"},
    {"EXT record 30 unit", "2022", {"AM", "EXT", "maio", "05"},
     {"2022", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^30;1103;100;2;31;", ";31;02001;10052022;"},
    {"EXT record 30 unit, from 2023", "2023", {"AM", "EXT", "maio", "05"},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^30;1103;1500000;2;7001;", ";7001;02001;10052023;"},
    {"AEX record 10 unit", "2022", {"AM", "AEX", "anulacao", "05"},
     {"2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;1103;100;31;", ";31;02001;"},
    {"LQD record 10 unit, from 2023", "2023", {"AM", "LQD", "liquidacoes_do_mes", "05", 1, "02", -1, 6, 4},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '03.01'")},
     "^10;23000045800002;", ";02;03001;1;000458;"},
    {"OPS record 10 unit, from 2023", "2023", {"AM", "OPS", "pagamentos_e_retencoes", "05", 1, "02", -1, 6, 4},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('03.01', 1, '', '03', '01')")},
     "^10;02;[^;]*;800;12052023;", "10;02;03001;800;"},
    {"AOP record 10 unit, from 2023", "2023", {"AM", "AOP", "anulacao_de_dois_empenhos", "05", 1, "02", -1, 6, 4},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('03.01', 1, '', '03', '01')")},
     "^10;02;[^;]*;700;12052023;", "10;02;03001;700;"},
    {"AOC record 14 unit, from 2023", "2023", {"AM", "AOC", "suplementacao", "05"},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^14;0025;05;", ";02;02001;10;301;"},
    {"AEX record 10 unit, from 2023", "2026", {"AM", "AEX", "anulacao", "05"},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;1103;1500000;7001;", ";7001;02001;"},
    {"CRONEM record 10 unit", "2026", {"AM", "CRONEM", "maio", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '', CODLO = '020201' WHERE CODLO = '02.01'"),
      QStringLiteral("UPDATE DESORC SET CODLO = '020201' WHERE CODLO = '02.01'")},
     "^10;02;[^;]*;3;", "10;02;02001;3;"},
    {"CONGE record 10 unit", "2022",
     {.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2021.sql"},
     {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.05'")},
     "^10;101;02;", "10;101;02;02005;"},
    {"EXEOBRAS record 10 unit", "2022", {"OBRA", "EXEOBRAS", "contratos", "05"}, {"2022", "2021"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;002;[^;]*;15;2022;.*;0012;0052022;", "10;002;02001;15;2022;"},
    {"EXEOBRAS record 10 unit, 2020", "2020", {"OBRA", "EXEOBRAS", "contratos", "05"}, {"2020"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;002;[^;]*;15;2020;", "10;002;02001;15;2020;"},
    {"EXEOBRAS record 10 unit, 2023", "2023", {"OBRA", "EXEOBRAS", "contratos", "05"}, {"2023"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;002;[^;]*;15;2023;4;2023;231;[^;]*;0001;", "10;002;02001;15;2023;4;2023;231;02001;0001;"},
    {"EXEOBRAS record 10 unit, from 2025", "2026",
     {.pacote = "OBRA", .arquivo = "EXEOBRAS", .caso = "prefeitura", .mes = "05", .anterior = "anterior_2025.sql"},
     {"2026", "2025"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;002;[^;]*;0131;2026;1;2026;131;[^;]*;2345;", "10;002;02001;0131;2026;1;2026;131;02001;2345;"},
    // The responsible unit of a process of last year, read in last year's
    // database.
    {"EXEOBRAS earlier process's unit", "2026",
     {.pacote = "OBRA", .arquivo = "EXEOBRAS", .caso = "prefeitura", .mes = "05",
      .anterior = "anterior_2025_unidade_sem_codigo.sql"},
     {"2026", "2025"},
     {},
     "^10;002;[^;]*;132;2026;2;2025;000132;", ";000132;05001;"},
    {"PREFUNDEF record 12 unit", "2019",
     {.pacote = "DCASP", .arquivo = "PREFUNDEF", .caso = "recebimentos", .mes = "12", .tipoDCASP = "CONSOLIDADO"},
     {"2019"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) "
                     "VALUES ('0102001', 1, '', '02', '01')")},
     "^12;[^;]*;45;107;", "12;02001;45;107;"},
    {"RPSD record 10 unit", "2022",
     {.pacote = "DCASP", .arquivo = "RPSD", .caso = "consolidado", .mes = "12", .anterior = "consolidado_2021.sql",
      .tipoDCASP = "CONSOLIDADO"},
     {"2023", "2022", "2021", "2020"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '020301'")},
     "^10;1;02;", "10;1;02;03001;03001;"},
    {"EXT record 30 unit, 2021", "2021", {"AM", "EXT", "maio", "05"}, {"2021"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^30;1103;100;3;31;", ";31;02001;10052021;"},
    {"AOC record 14 unit, 2019", "2019", {"AM", "AOC", "origens", "05"}, {"2019"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^14;0041;01;8;", ";02;02001;10;301;"},
    {"AOC record 14 unit, 2018", "2018", {"AM", "AOC", "origens", "05"}, {"2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^14;0041;01;1;", ";02;02001;10;301;"},
    {"AOP record 10 unit, 2019", "2019",
     {.pacote = "AM", .arquivo = "AOP", .caso = "anulacoes", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4},
     {"2019", "2018"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('03.01', 1, '', '03', '01')")},
     "^10;2;02;[^;]*;45;", ";02;03001;45;"},
    {"CVC record 10 unit, stored", "2023",
     {.pacote = "AM", .arquivo = "CVC", .caso = "maio", .mes = "05", .tamanhoEmp = 6},
     {"2023", "2022", "2021", "2020", "2019"},
     {QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, PODER, ORGAO, UNIDADE) "
                     "VALUES ('010203', 1, '', '01', '02', '03')")},
     "^10;02;[^;]*;V0001;", "10;02;02003;V0001;",
     "É POSSÍVEL QUE A UNIDADE 02003 NÃO ESTÁ ARMAZENADA NO SICOM"},
    {"CONTRATOS record 10 managing unit", "2022", {"AM", "CONTRATOS", "contratos_do_mes", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '020200'")},
     "^10;1;20220012;", ";02;02002;12;2022;"},
    {"DSP record 10 unit", "2022", {"IP", "DSP", "orcamento"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '10201'")},
     "^10;1;02;", ";02;02001;04;122;"},
    {"AMP record 12 unit", "2020", {"IP", "AMP", "plano_em_vigor"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '020202'")},
     "^12;02;[^;]*;04;122;0002;2005; ;100,00;", "12;02;02002;"},
    {"INCAMP record 12 unit", "2023", {"AIP", "INCAMP", "plano_inicial", "03"},
     {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '010201'")},
     "^12;02;[^;]*;12;365;0010;1001;", "12;02;02001;"},
    {"IUOC unit", "2021", {"AIP", "IUOC", "unidades_do_mes", "03"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '010201'")},
     "^10;02;[^;]*;99;SECRETARIA MUNICIPAL DE EDUCACAO", "10;02;02001;99;"},
    {"IUOC unit, 2018", "2018", {"AIP", "IUOC", "unidades_do_mes", "03"}, {"2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '010201'")},
     "^02;[^;]*;02;SECRETARIA MUNICIPAL DE EDUCACAO", "02;02001;02;"},
    {"INCAMP record 12 unit, 2026", "2026", {"AIP", "INCAMP", "leis_do_mes", "03"}, {"2026"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '010201'")},
     "^12;02;[^;]*;12;365;0010;1001; ;2,00;", "12;02;02001;"},
    {"CONGE record 10 unit, 2026", "2026",
     {.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2025.sql"},
     {"2026"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.05'")},
     "^10;02;[^;]*;000005/2026;", "10;02;02005;000005/2026;"},
    {"EXEOBRAS record 10 unit, 2024", "2024", {"OBRA", "EXEOBRAS", "contratos", "05"}, {"2024"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '02.01'")},
     "^10;002;[^;]*;15;2024;1;2024;241;", "10;002;02001;15;2024;"},
    // The goals achieved by an action of a unit, in December.
    {"METAREAL record 10 unit", "2025", {"AM", "METAREAL", "dezembro", "12"},
     {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '' WHERE CODLO = '020501'")},
     "^10;02;[^;]*;08;244;0010;2005;", "10;02;05001;08;244;"},
};

// An agreement whose court number is empty is registered by its own number
// (CONV, CONGE, as CTB names its account's): every file that cites the
// agreement names it so. Each case clears an agreement's court number and
// reads a line that cites it.
const std::vector<Caso> kConvenios = {
    // The received agreements' register itself, its record 10 and its
    // amendments'.
    {"CONV record 10 agreement", "2022", {"AM", "CONV", "maio", "05"},
     {"2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^10;1;02;", ";12/2022;10052022;"},
    {"CONV record 20 agreement", "2022", {"AM", "CONV", "maio", "05"},
     {"2022", "2021", "2020"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^20;02;[^;]*;10052022;01;1;", ";12/2022;"},
    {"CONV record 10 agreement, from 2023", "2026", {"AM", "CONV", "maio", "05"},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^10;1;02;", ";12/2026;10052026;"},
    {"CONV record 20 agreement, from 2023", "2026", {"AM", "CONV", "maio", "05"},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^20;02;[^;]*;10052026;01;1;", ";12/2026;"},
    // A commitment of a received agreement,
    {"EMP record 10 agreement", "2022", {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^10;02;02001;04;122;0002;2005; ;339030;01;000459;", ";1;5/2022;10032022;"},
    // of a granted one,
    {"EMP record 10 granted agreement", "2022", {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 2")},
     "^10;02;02002;08;244;0003;2010; ;339039;01;000460;", ";1;2/2022;"},
    // an earlier commitment linked to an agreement in the month,
    {"EMP record 30 agreement", "2022", {"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 3")},
     "^30;02;02001;000448;", ";6/2022;"},
    // a collection of an agreement's revenue,
    {"REC record 11 agreement", "2021", {"AM", "REC", "receitas_do_mes", "05"},
     {"2022", "2021", "2020", "2019"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^11;[0-9]+;123;.*;10022021;", ";12/2021;10022021;"},
    {"REC record 11 agreement, from 2023", "2023", {"AM", "REC", "documentos_obrigatorios", "05"},
     {"2026", "2025", "2024", "2023"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 5")},
     "^11;[0-9]+;1570000;.*;03112022;", ";0012/2022;03112022;"},
    // its reversal,
    {"ARC record 21 agreement", "2021", {"AM", "ARC", "convenio", "05"},
     {"2022", "2021", "2020", "2019"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 1")},
     "^21;[0-9]+;123;.*;10022021;", ";12/2021;10022021;"},
    // an account changed by an agreement signed in the month,
    {"CTB record 40 agreement", "2018", {"AM", "CTB", "convenios_e_caixa", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 3")},
     "^40;02;6030;", ";77;03052018;"},
    // and the granted agreements' own records: the agreement,
    {"CONGE record 10 agreement", "2022",
     {.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2021.sql"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 102")},
     "^10;.*;SUBVENCAO SOCIAL;10032022;", ";2/2022;"},
    // its instalment paid.
    {"CONGE record 30 agreement", "2022",
     {.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2021.sql"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"},
     {QStringLiteral("UPDATE CADCONV SET NUMCONV_PADRAOTCE = '' WHERE PK_CADCONV = 102")},
     "^30;02;[^;]*;[^;]*;([^;]*;)?10032022;1;15052022;", ";2/2022;"},
};

void Confere(const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        const TAnoTeste& fixtura = *Anos::Ano(QString::fromLatin1(c.fixtura));
        const ExecucaoAno::TPreparo preparo = [&](TestInstalacao& inst, const QString& fixturas) {
            FixturaSQL::Carrega(inst, fixturas + QString::fromLatin1(c.mes.pacote) + QLatin1Char('/'),
                                QString::fromLatin1(c.mes.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.mes.caso)
                                    + QStringLiteral(".sql"));
            inst.Executa(inst.Ano(), c.limpa);
        };
        for (const char* a : c.anos) {
            SCOPED_TRACE(std::string(c.nome) + " " + a);
            const ExecucaoAno::TSaida s =
                ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, c.mes, preparo, nullptr, &Orgao_Licitacao);
            EXPECT_TRUE(s.existe);
            if (!s.existe)
                continue;
            QStringList linhas;
            for (const QByteArray& l : s.arquivo.split('\n'))
                linhas << QString::fromLatin1(l).trimmed();
            const QStringList achadas = linhas.filter(QRegularExpression(QString::fromLatin1(c.linha)));
            EXPECT_EQ(achadas.size(), 1) << s.arquivo.toStdString();
            if (achadas.size() != 1)
                continue;
            EXPECT_TRUE(achadas[0].contains(QString::fromLatin1(c.esperado))) << achadas[0].toStdString();
            if (!c.semLog.isEmpty()) {
                EXPECT_FALSE(s.log.contains(c.semLog)) << s.log.toStdString();
            }
        }
    }
}

TEST(CodigosEmBranco, AnEmptyCourtCodeOrTextReadsAsNone)
{
    Confere(kCasos);
}

TEST(CodigosEmBranco, AUnitWithAnEmptyCourtCodeIsNamedAsTheUnitsFileNamesIt)
{
    Confere(kUnidades);
}

TEST(CodigosEmBranco, AnAgreementIsNamedAsItsRegisterNamesIt)
{
    Confere(kConvenios);
}

// A person without a registration date changed in the month: sent as
// changed, 2019 and 2018 (whose selection leaves out a null date, so that
// the person would never be sent).
TEST(CodigosEmBranco, APersonWithoutRegistrationDateChangedInTheMonthIsSent)
{
    Confere({{"PESSOA without DTCAD", "2019", {"AM", "PESSOA", "alterados", "05"}, {"2019", "2018"},
              {QStringLiteral("INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, NOME, DTCAD, DT_ALTERAR, DTENVIO_TCE) "
                              "VALUES (154, 1, '02', '471.286.593-82', 'Rui Sem Data', NULL, '2019-05-21', NULL)")},
              "^10;1;47128659382;", ";RUI SEM DATA;2;ATUALIZACAO;"}});
}

} // namespace CodigosEmBrancoTest_
