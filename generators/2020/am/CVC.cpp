// 4.37 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2021: an expense is the sum of a requisition's item for the
// vehicle, from its lowest reading of the month to its highest (January
// from the year's initial one), the readings in six characters; the advice
// names the module VELDRA.
// Records: the shared CVCBaixa40 checks and writes them, record 20 from
// this year's table; selecionar (the year's selections).
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"

#include "generators/common/arquivos/AM/CVC/CVCBaixa40.h"

namespace CVC_2020_ {

// The unit of a registration, an expense, a route or a write-off: the
// registration's own, else the cost centre's body and unit (over vt and cc).
const char* const kUnidadeCentro =
    "COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00'))";
const char* const kCentro = "cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00')";

// The readings in the layout's six characters.
const TTabelaCampos<CVCBaixa40::TValoresGasto>& Registro20()
{
    static const TTabelaCampos<CVCBaixa40::TValoresGasto> t = [] {
        TTabelaCampos<CVCBaixa40::TValoresGasto> r = CVCBaixa40::Registro20();
        for (TCampo<CVCBaixa40::TValoresGasto>& c : r)
            if (QByteArray(c.nome) == "marcacaoInicial" || QByteArray(c.nome) == "marcacaoFinal")
                c.tamanho = 6;
        return r;
    }();
    return t;
}

// Records 10 (CdsAux), 20 (CdsAux1), 30 (CdsAux2) and 40 (CdsAux3): the
// entity's registrations of the period not sent and those sent in it, the
// requisition items of its cost centres paid in the month (from the lowest
// reading of a requisition's item to its highest), its school routes of
// the month and its write-offs of the period.
void selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    CVCBaixa40::Abrir_Registros(dm, QLatin1String(kUnidadeCentro), QString(), CVCBaixa40::Do_Periodo(), inicio, fim);
    CVCBaixa40::Abrir_Gastos(
        dm,
        {.unidade = QLatin1String(kCentro),
         .item = QStringLiteral("i.KM, i.QUAN2, i.VATO2 "),
         .colunas = QStringLiteral("x.KM, x.QUAN2, x.VATO2, "),
         .inicio = QStringLiteral("SELECT PK_REQUI, REQUISICAO, PLACA, CODVEICULO, ORIGEM, CODUNIDADEEMPENHO, "
                                  "NROEMPENHO, DTEMPENHO, TIPOPRO_TCE, CODITEM, DISC1, KMINICIAL, CODUNIDADE, "
                                  "MIN(KM) AS KMANTERIOR, MAX(KM) AS KMATUAL, "
                                  "SUM(QUAN2) AS QUANTIDADE, SUM(VATO2) AS VALOR FROM (SELECT "),
         .fim = QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 "
                               "ORDER BY PK_REQUI, CODVEICULO, CODITEM, ORIGEM")},
        inicio);
    CVCBaixa40::Abrir_Rotas(dm, QLatin1String(kCentro));
    CVCBaixa40::Abrir_Baixas(dm, QLatin1String(kUnidadeCentro), inicio, fim);
}

const CVCBaixa40::TAno& ano()
{
    static const CVCBaixa40::TAno a{.tabelas = {.registro20 = &Registro20()},
                                    .ondeUnidade = QStringLiteral("VERIFICAR EM MÓDULO VELDRA-MG >> FROTA >> VEÍCULOS"),
                                    .ondeBaixa = QStringLiteral("INFORMAR EM: VELDRA > FROTA > VEÍCULOS"),
                                    .marcar = CVCBaixa40::Marcar_Envio_Centro,
                                    .selecionar = selecionar};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return CVCBaixa40::Descrever(ano().tabelas); }

} // namespace CVC_2020_

void TdmGera2020::GeraAM_CVC()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    CVCBaixa40::Gravar_Registros(*this, CVC_2020_::ano(),
                                 [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
