#pragma once
// The vehicles window's data: the court data of the suite's vehicles
// (VEICULO) and of their links to cost centres (VEICULO_TCE), the search of
// the list, the save and cancel of both lists and the copy of last year's
// link data. Every query runs on the year's connection (DM->Conexao); the
// copy reads the previous year's (DM->ConexaoAnt).
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>

class TField;

class TdmVeiculos : public TdmBase {
public:
    TdmVeiculos();
    ~TdmVeiculos() override;

    TFDQuery sqlVeiculos;
    TDataSetProvider dspVeiculos;
    TClientDataSet cdsVeiculos;

    // The links of every vehicle, shown filtered to the current plate.
    TFDQuery sqlCentroCusto;
    TDataSetProvider dspCentroCusto;
    TClientDataSet cdsCentroCusto;

    // The copy's lists: this year's links and cost centres.
    TFDQuery sqlVeiculos_tce;
    TDataSetProvider dspVeiculos_tce;
    TClientDataSet cdsVeiculos_tce;
    TFDQuery sqlLocaliza;
    TDataSetProvider dspLocaliza;
    TClientDataSet cdsLocaliza;
    // Last year's links, on the previous year's connection.
    TFDQuery sqlCentroCusto_ant;

    void iniciaForm();
    // Filters the vehicles: plate and model contained in any letter case,
    // year equal, registration date equal, court code contained as typed.
    void pesquisar(const QString& placa, const QString& modelo, const QString& codigoTCE,
                   const QString& dataCadastro, const QString& ano);
    // Last year's link data into this year's links, written at once.
    void importar();
    // Both lists in one transaction after the question; true when stored.
    bool salvar();
    void cancelar();

    // The links shown follow the current vehicle.
    void cdsVeiculosAfterScroll();
    // A court code blank after trimming stores null, any other as typed.
    static void cdsVeiculosCODTCESetText(TField& campo, const QString& texto);
    // Type "99" needs a description: the warning, and the post is aborted.
    static void cdsCentroCustoBeforePost(TDataSet& ds);
    // The warning's text for a link.
    static QString AvisoBaixa(const QString& placa, const QString& centroCusto);
    // Whether a link of that write-off type and description may be stored.
    static bool BaixaValida(const QString& tipo, const QString& descricao);

    // The pick list of the write-off types; the field keeps the code.
    static const QStringList& TiposBaixa();
    static QString CodigoTipoBaixa(const QString& escolhido);

private:
    bool aplica(TClientDataSet& cds, bool& houveErro);
    QString m_placaAtual;
};
