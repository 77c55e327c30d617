#pragma once
// The court's annexes II to VIII of the exercises before 2021: each computed
// in full before its report lays out.
#include "core/TdmBase.h"
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QString>

class TdmAnexos : public TdmBase {
public:
    struct TGestorFundeb {
        QString nome;
        QString cpf;
        QString cargo;
        QString endereco;
        QString telefone;
    };

    TdmAnexos();
    ~TdmAnexos() override;

    // Set by the annex window before each printing.
    QString Mexer;
    QDate dataIni;
    QDate dataFim;
    Decimal devolucaoRecursosFUNDEB;
    bool opcaoDespLiq = false;
    TGestorFundeb gestor;

    // Each computes its annex and opens it in the preview.
    void imprime_Anexo2();
    void imprime_Anexo3();
    void imprime_Anexo4();
    void imprime_Anexo5();
    void imprime_Anexo6();
    void imprime_Anexo7();
    void imprime_Anexo8();
};
