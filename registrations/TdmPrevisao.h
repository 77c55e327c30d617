#pragma once
// The budget forecast of each procurement (CADPRO_FICHA_PREVISTA): which
// budget line pays for a process and how much; saving also gives the
// process's items that line (CADPROLIC.FICHA), both in one transaction.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>

class TdmPrevisao : public TdmBase {
public:
    TdmPrevisao();
    ~TdmPrevisao() override;

    TFDQuery QrPrevisao;
    TDataSetProvider DspPrevisao;
    TClientDataSet CdsPrevisao;

    void iniciaForm();
    void incluir();
    bool alterar();
    void excluir();
    // Validates and saves; false with a message shown and the focus hint in
    // ComponenteFocus. Nothing is written unless everything is.
    bool salvar(const QString& processo);
    void fechar();
    // The typed process number in its form ("000025/04"); the current row
    // (being edited) takes its PROCLIC and NUMLIC, 0 when no process has it.
    QString buscaNumlic(const QString& processo);
    QString pegaProclic();
    void buscaElemDesdobro(const QString& ficha);
};
