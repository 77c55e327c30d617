#pragma once
// The court's classification of the extra-budget accounts: the types,
// subtypes and breakdowns of TIPO_EXTRA, their numbering, checks and save,
// the link of one to the extra accounts of a number (EXTRA.COD_TIPOEXTRA),
// the listing of this year's and last year's accounts and the search. Every
// value typed goes into the statements as a bound parameter.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>

class TdmExtraConfig : public TdmBase {
public:
    TdmExtraConfig();
    ~TdmExtraConfig() override;

    struct TCampos {
        QString desdobra;
        QString tipo;
        QString subtipo;
        QString ficha_extra;
        int ano = 0;
    };
    TCampos camposTipoExtra;

    TFDQuery QrExtra;
    TDataSetProvider DspExtra;
    TClientDataSet CdsExtra;
    TFDQuery qrExtraAnt;
    TDataSetProvider dspExtraAnt;
    TClientDataSet cdsExtraAnt;
    TFDQuery QrSub;
    TDataSetProvider DspSub;
    TClientDataSet CdsSub;
    TFDQuery QrLoc;
    TDataSetProvider DspLoc;
    TClientDataSet CdsLoc;

    // The entries of the types combo of an exercise.
    static QStringList TiposExtra(int ano);

    // This year's and last year's extra accounts of the entity (the combo's
    // text); last year's stay closed when that database is missing.
    // A missing database of last year is told (the connection routine's
    // warning) unless `avisa` is false; avisaAnoAnteriorAusente tells it later.
    void filtraExtras(const QString& empresa, bool avisa = true);
    void avisaAnoAnteriorAusente();
    void FazSQL();
    void incluir();
    void alterarTipoExtra();
    // Inside a transaction left open for the window; Erros counts refusals.
    void excluirTipoExtra();
    void mudaTipoExtra(const QString& tipo);
    void verifica_SubTipoExtra(const QString& desdobra, const QString& tipo, const QString& subtipo);
    void PreencheDescricaoSubTipo(const QString& subtipo, const QString& tipo);
    bool validaCamposTipoExtra();
    // Inside a transaction left open for the window; Erros counts refusals.
    void salvaTipoExtra();
    // False when the link was not stored (the statement routine said why).
    bool gravaTipoExtra(const QString& ficha);
    void iniciaFormLocSubTipo();
    void filtraSubTipoExtra(const QString& filtro);
    void selecionaTipoExtra();

    // The description a type (its first two characters) and a subtype as
    // typed give; `atual` for the types that keep what they have.
    static QString DescricaoSubTipo(const QString& tipo, const QString& subtipo, const QString& atual);
    // The court codes of the table given to classifications of another
    // type, subtype or breakdown, joined with commas (at most 1024).
    QString CodigosDuplicados();

private:
    void numeraNova(TDataSet& ds);
    QString selectExtras(bool comCodigoTCE, bool porEmpresa) const;

    // The year whose database the last listing missed; 0 when found.
    int m_anoAusente = 0;
};
