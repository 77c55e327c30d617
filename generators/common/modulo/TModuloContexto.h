#pragma once
// What the writers read of the run: the chosen entity as the window's lookup
// sets it, what confirmar sets for them, and the writers' further datasets.
#include "generators/common/modulo/TModuloCalendario.h"

#include <QString>

class TModuloContexto : public TModuloCalendario {
public:
    explicit TModuloContexto(const TPerfilAno& perfil);

    // ---- the writers' further datasets
    TDataSetAux aux1, aux2, aux3, aux4, aux5, aux6, aux7, aux8;
    TClientDataSet& CdsAux1 = aux1.cds;
    TClientDataSet& CdsAux2 = aux2.cds;
    TClientDataSet& CdsAux3 = aux3.cds;
    TClientDataSet& CdsAux4 = aux4.cds;
    TClientDataSet& CdsAux5 = aux5.cds;
    TClientDataSet& CdsAux6 = aux6.cds;
    TClientDataSet& cdsAux7 = aux7.cds;
    TClientDataSet& CdsAux8 = aux8.cds;

    // ---- the chosen entity, set by the window's entity lookup
    QString CodigoSicom;
    QString CodOrgao_Resplic;
    QString CodUnid_Resplic;
    QString tipoOrgao;
    QString cgcEntidade;
    // ---- set by confirmar
    int CodEntidade = 0;
    QString codMunicipio;
    // A consortium's packages carry its own municipality code.
    bool Consorcio() const { return codMunicipio == QLatin1String("99999"); }

    // ---- the run, as confirmar sets it for the writers
    bool FazLRF = true;
    int OpcaoSemestral = 0;
    QString CgcENT;
    bool FazPrefeitura = false;
    QString CodMunENT;
    QString NomeENT;
    QString DataATU;
    QString Delimitador = QStringLiteral(";");
    // Set by the window: the widths of the commitment and liquidation numbers.
    int tamanhoEmp = 0;
    int tamanhoLiq = 0;

protected:
    // Closing the dataset leaves no filter or order for its next user.
    static void Limpar_Ao_Fechar(TClientDataSet& cds);
};
