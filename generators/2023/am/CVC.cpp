// 5.39 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2024: each record names the vehicle's budget unit; record 10 reads
// the registration per cost centre and stamps the send date of those used
// in the month but registered in a later one; record 20 sends the expense's
// origin, commitment and kilometres, and a purchase of a commitment of the
// month paid before it without a vehicle's plate is logged; record 40 is
// the write-off (no plate changes).
// The registrations and write-offs are the entity's own: another entity's
// cost centre is not its fleet. A run of the log only stamps nothing.
// Records: the shared CVCBaixa40 checks and writes them, record 10 with
// this year's serial number (serieOuPatrimonio); selecionar (the year's
// selections), marcarEnvio (the stamp of the send dates).
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/AM/CVC/CVCBaixa40.h"
#include "generators/common/modulo/CamposCds.h"

namespace CVC_2023_ {

// The registration's unit: its own, else the cost centre's unit's court
// code, else the cost centre's body and unit (over vt, tu and cc). An empty
// code is no code: a unit sent empty is a record the court rejects, and
// body + "0" + unit name the same unit.
const char* const kUnidade = "COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), NULLIF(TRIM(tu.CODTCE), ''), "
                             "cc.ORGAO || '0' || cc.UNIDADE, '00')";

// The chassis, else the asset number, of a vehicle of another kind than "03".
QString serieOuPatrimonio(const CVCBaixa40::TValoresVeiculo& v)
{
    if (v.automotor)
        return QString();
    const QString chassi = CamposCds::campo(v.cds, "CHASSI");
    return CVCBaixa40::Preparado(chassi.trimmed().isEmpty() ? CamposCds::campo(v.cds, "PATRIMONIAL") : chassi, 20);
}

const TTabelaCampos<CVCBaixa40::TValoresVeiculo>& Registro10()
{
    static const TTabelaCampos<CVCBaixa40::TValoresVeiculo> t =
        CVCBaixa40::Com_Campo(CVCBaixa40::Registro10(), "NROSERIE", serieOuPatrimonio);
    return t;
}

// The stamp of the registrations used before they were due: a vehicle
// the entity's requisitions paid in the month, on whatever cost centre.
void marcarEnvio(TModuloGerador& dm, const QDate& inicio)
{
    CVCBaixa40::Marcar_Envio(dm, inicio,
                             QStringLiteral("vt.PLACA IN (SELECT i.PLACA FROM ICADREQ i "
                                            "JOIN REQUI r ON r.PK_REQUI = i.ID_REQUI "
                                            "JOIN CENTROCUSTO cc ON cc.CODCCUSTO = i.CODCCUSTO "
                                            "WHERE cc.EMPRESA = :EMPRESA AND COALESCE(TRIM(i.PLACA), '') <> '' "
                                            "AND EXTRACT(MONTH FROM r.DTPAG) = :MES "
                                            "AND EXTRACT(YEAR FROM r.DTPAG) = :ANO)"));
}

// The purchases of a commitment of the month paid before it are taken without a vehicle's plate too.
constexpr bool kCompraSemPlaca = true;

// Records 10 (CdsAux), 20 (CdsAux1), 30 (CdsAux2) and 40 (CdsAux3): the
// entity's registrations (January every one, later months those registered
// in the period and not sent, or sent in it), the requisition items of its
// cost centres paid in the month (one expense per reading, after the latest
// lower one), its school routes of the month and its write-offs of the
// period.
void selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    const bool janeiro = dm.mesAtu == QLatin1String("01");
    CVCBaixa40::Abrir_Registros(dm, QLatin1String(kUnidade), QStringLiteral("v.PATRIMONIAL, "),
                                janeiro ? QString() : CVCBaixa40::Do_Periodo(), inicio, fim);
    CVCBaixa40::Abrir_Gastos(
        dm,
        {.unidade = QStringLiteral("cc.ORGAO || '0' || cc.UNIDADE, cc.UNIDADE, '00'"),
         .item = QStringLiteral("i.KM AS KMATUAL, i.QUAN2, i.VATO2, "
                                "(SELECT FIRST 1 i2.KM FROM ICADREQ i2 JOIN REQUI r2 ON r2.PK_REQUI = i2.ID_REQUI "
                                "WHERE i2.PLACA = i.PLACA AND r2.DTPAG <= r.DTPAG AND i2.KM < i.KM "
                                "ORDER BY r2.DTPAG DESC, i2.KM DESC) AS KMANTERIOR "),
         .colunas = QStringLiteral("x.KMATUAL, x.QUAN2, x.VATO2, x.KMANTERIOR, "),
         .inicio = QStringLiteral("SELECT PK_REQUI, REQUISICAO, PLACA, CODVEICULO, CODUNIDADE, CODITEM, "
                                  "TIPOPRO_TCE, DISC1, KMATUAL, ORIGEM, CODUNIDADEEMPENHO, NROEMPENHO, "
                                  "DTEMPENHO, MIN(KMINICIAL) AS KMINICIAL, MAX(KMANTERIOR) AS KMANTERIOR, "
                                  "SUM(QUAN2) AS QUANTIDADE, SUM(VATO2) AS VALOR FROM (SELECT "),
         .fim = QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 "
                               "ORDER BY KMATUAL, PK_REQUI, CODITEM"),
         .estoque = QStringLiteral("(COALESCE(r.ENTR_SAID, '') = '' OR (r.ENTR = 'N' AND r.SAID = 'S'))"),
         .compraSemPlaca = kCompraSemPlaca},
        inicio);
    CVCBaixa40::Abrir_Rotas(dm, QStringLiteral("cc.ORGAO || '0' || cc.UNIDADE"));
    CVCBaixa40::Abrir_Baixas(dm, QLatin1String(kUnidade), inicio, fim);
}

const CVCBaixa40::TAno& ano()
{
    static const CVCBaixa40::TAno a{.tabelas = {.registro10 = &Registro10()},
                                    .ondeUnidade = QStringLiteral("VERIFICAR EM MÓDULO VORTA >> FROTA >> VEÍCULOS"),
                                    .ondeBaixa = QStringLiteral("INFORMAR EM: VORTA > FROTA > VEÍCULOS"),
                                    .marcar = marcarEnvio,
                                    .selecionar = selecionar};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return CVCBaixa40::Descrever(ano().tabelas); }

std::vector<TRegraLida> Regras() { return CVCBaixa40::Regras(ano(), kCompraSemPlaca); }

} // namespace CVC_2023_

void TdmGera2023::GeraAM_CVC()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Verificar_Codigo_Requisicao();
    CVCBaixa40::Gravar_Registros(*this, CVC_2023_::ano(),
                                 [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
