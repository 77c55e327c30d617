#pragma once
// The school routes' data (ROTAS_ESCOLARES): the list and its search, a new
// row pre-filled from the current one, the checks and the save, deletion,
// the plate check and the listing of the routes. Every query runs on the
// year's connection (DM->Conexao); rows are written by their key
// PK_ROTAS_ESCOLARES.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>
#include <vector>

class TdmRotasEscolares : public TdmBase {
public:
    TdmRotasEscolares();
    ~TdmRotasEscolares() override;

    TFDQuery sqlRotas;
    TDataSetProvider dspRotas;
    TClientDataSet cdsRotas;
    // The rows as they were when a new row was asked for.
    TClientDataSet cdscopia;
    // The listing's rows.
    TFDQuery QRotas;

    // Changes of the list's current row since the module was made.
    int ContadorCursor = 0;

    void iniciaForm();
    // Code beginning with, plate and school name containing, each as typed.
    void pesquisar(const QString& codigo, const QString& placa, const QString& nomeEstab);
    void inserir();
    void alterar();
    // False when a rule fails (warning shown, ComponenteFocus named) or the
    // write fails (rolled back, "Erro ao salvar o registro!"): the row then
    // stays in editing.
    bool salvar();
    // The row being edited and every pending change are dropped.
    void cancelar();
    void excluir();
    // Whether a vehicle has the plate (trimmed); a blank plate counts as found.
    bool PlacaExiste(const QString& placa);
    // "ini;fim;placa;turno;escola;localidade;": the listing's conditions.
    void imprimir(const QString& parametro);

    // The shifts: codes "01" to "07" and their labels.
    static const QStringList& Turnos();
    static const QStringList& CodigosTurno();
    // The months "01 - Janeiro" to "12 - Dezembro".
    static const QStringList& Meses();
    // The listing's request as its window builds it.
    static QString ParametroListagem(int mesInicial, int mesFinal, const QString& placa, const QString& turno,
                                     const QString& escola, const QString& localidade);

private:
    void reabre();
    QString m_sql;
    std::vector<std::pair<QString, Variant>> m_valores;
};
