#pragma once
// The agreements window's data: the court number and sending dates of the
// agreements and their amendments (CADCONV, CADCONVADITAMENTO), the year's
// forecast lines of agreement revenues (RECORC, read only) and the share of
// each line that belongs to each agreement (RECORC_CONVENIO). Edits stay
// pending until salvar writes them in one transaction.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QString>

class TdmConvenios : public TdmBase {
public:
    TdmConvenios();
    ~TdmConvenios() override;

    TFDQuery sqlConvenio;
    TDataSetProvider dspConvenio;
    TClientDataSet cdsConvenio;

    TFDQuery sqlAditivo;
    TDataSetProvider dspAditivo;
    TClientDataSet cdsAditivo;

    TFDQuery sqlRecorc;
    TDataSetProvider dspRecorc;
    TClientDataSet cdsRecorc;

    TFDQuery sqlRecorcConvenio;
    TDataSetProvider dspRecorcConvenio;
    TClientDataSet cdsRecorcConvenio;

    int Exercicio() const { return m_exercicio; }

    void iniciaForm();
    // Filters the agreements in memory; each non-empty value is a condition.
    // Dates are dd/mm/yyyy texts, an empty date edit's text adds nothing.
    void pesquisar(const QString& codConvenio, const QString& nroConvenioKWIM, const QString& nroConvenioTCE,
                   const QString& ano, const QString& nome, const QString& dtAssi, const QString& dtEnvioTCE);
    // After a confirmation, every pending change in one transaction. A row the
    // database refuses rolls everything back and the edits stay pending.
    bool salvar();
    void cancelar();

    void cdsConvenioAfterScroll();
    void cdsRecorcAfterScroll();

    // The selection of the year's agreement revenues (origin revenue codes
    // and funding sources), as a condition over RECORC R and the origin
    // revenue T2; empty up to 2018.
    static QString CondicaoReceitasConvenio(int exercicio);
    // The statement of the forecast lines of that exercise; empty up to 2018.
    static QString SqlReceitasConvenio(int exercicio);

    // Whether the agreement exists for the current forecast line's entity.
    bool ConvenioDaFicha(const QString& codigo);
    // A share of the current forecast line, pending until salvar.
    void adicionaConvenio(const QString& codigo, const Decimal& valor);
    void removeConvenio();
    // The picker's statement: agreements of kinds 4 to 7 still valid in the exercise.
    QString SqlPesquisaConvenio() const;

    // Any pending change in the three editable datasets.
    bool Pendente() const;

private:
    bool confereFiltroConvenio(TDataSet& ds) const;

    int m_exercicio = 0;
    // The search's values, already trimmed and upper-cased.
    struct Filtro {
        QString codigo, numero, numeroTce, ano, nome;
        QDate dtAssi, dtEnvio;
        bool ativo = false;
    } m_filtro;
    QString m_convenioAtual;
    Variant m_fichaAtual;
};
