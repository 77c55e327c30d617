#pragma once
// The carry-over of a court trial-balance file into SICOM_MG_SALDOS: one
// month of one entity replaced by the balances the file holds, so that an
// exercise whose earlier months were sent from elsewhere continues from them.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>

class TdmConfigSaldosMG : public TdmBase {
public:
    TdmConfigSaldosMG();
    ~TdmConfigSaldosMG() override;

    // Returns no row: the table's structure for cdsSaldos.
    TFDQuery sqlSaldos;
    TDataSetProvider dspSaldos;
    TClientDataSet cdsSaldos;

    // Replaces the rows of month `mes`, year `ano` and entity `empresa` by the
    // rows read from the file `nomeCSV` (CP1252, or UTF-8), all or nothing, in
    // a transaction of its own; a file without any balance row is refused and
    // replaces nothing. The outcome is told by message.
    void gravar(const QString& mes, const QString& ano, const QString& nomeCSV, const QString& empresa);

    static QString TextoSucesso() { return QStringLiteral("Registros gerados com sucesso!"); }
    static QString TextoFalha() { return QStringLiteral("Não foi possível gravar os saldos na tabela!"); }
    static QString TextoSemMes() { return QStringLiteral("Selecione o mês dos saldos a gravar!"); }

private:
    void carrega(const QString& mes, const QString& ano, const QString& nomeCSV, const QString& empresa);
    void incluiLinha(const QStringList& colunas, int numero, int mes, int ano, int empresa);

    QString m_recusa; // why the database refused a row
};
