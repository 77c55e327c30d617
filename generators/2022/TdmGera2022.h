#pragma once
// The 2022 generator's data module: the run dispatcher and the year's own
// writers of the court files (GeraAM_IDE ...), each in a source file named
// after its file; the profile's rows name them and the shared writers.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>

// The persons and products the monthly files cite (TListasRemessa) are read
// by the persons and items files, which the run calls last.
class TdmGera2022 : public TModuloGerador, public TListasRemessa {
public:
    TdmGera2022();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGera2022(const TPerfilAno& perfil);
    ~TdmGera2022() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA };

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);


    // ---- the monthly files: identification and body
    void GeraAM_ORGAO();
    // ---- the monthly package's consortia
    void GeraAM_CONSOR();
    // ---- the monthly files: revenue and budget alterations
    void GeraAM_REC();
    void GeraAM_ARC();

    // ---- the monthly files: budget-alteration decrees

    // ---- the monthly files: bank reconciliation, cash, payables inscribed
    void GeraAM_CONCIBANC();
    void GeraAM_CAIXA();

    // ---- the monthly files: agreements, invoices, special audits
    void GeraAM_NTF();
    void GeraAM_CONGE();
    // ---- the monthly files: judgement, homologation, opinions and adhesions
    void GeraAM_HOMOLIC();
    void GeraAM_PARELIC();
    void GeraAM_REGADESAO();
    // ---- the monthly procurement files (opening; qualification)
    void GeraAM_ABERLIC();
    // ---- the monthly files: commitments, payables of earlier exercises, liquidations
    void GeraAM_EMP();
    void GeraAM_RSP();
    // ---- the monthly files: fleet, consolidated debt, LRF data, pension statement
    void GeraAM_CVC();
    void GeraAM_DCLRF();
    void GeraAM_DIPR();

    // ---- the accounting statements
    void GeraDCASP_BP();

    // ---- the monthly files: bank accounts
    void GeraAM_CTB();
    // The movements of the entity's accounts opened at or after `DataFim`,
    // each logged; the month is the caller's, the dates alone select.
    void GeraAM_CTB_MovimentoAnteriorAbertura(const QString& Entidade, const QString& /*Mes*/,
                                              const QString& DataInicio, const QString& DataFim)
    {
        Verificar_Data_Abertura_Conta(Entidade, DataInicio, DataFim);
    }

    // ---- the monthly files: extra-budget items and payments
    void GeraAM_EXT();
    void GeraAM_OPS();

    // ---- the trial balance: the balances' file
    QString Consulta_Fundo_Saldos() const override;
    TChaveContaCorrente Chave_Detalhe(int tipo, const TLerColuna& coluna, const TContextoChave& ctx) override;
    std::optional<TConsultaContaCorrente> Consulta_Detalhe(int tipo, bool atual) override;
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    void Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha) override;
    QString Consulta_Restos_A_Pagar() const override;
    bool Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto) override;
    // ---- the funding sources: three-digit check and seven-digit code
    // Empty when the trimmed code is one the court accepts, otherwise
    // "Fonte Invalida! " and the trimmed code.
    static QString Validar_Fonte_Recurso(const QString& Fonte);
    // The seven-digit code of a three-digit source; "1500000" for a blank
    // code or one without a code. EConvertError when it is no whole number.
    static QString Converter_Fonte_7Digitos(const QString& Fonte);
    // ---- the procurement-notice package (EDITAL): tenders and waivers
    // The month's published tenders (:EMPRESA, :INICIO, :FIM), one row per
    // process with its first notice of the month; `apenasObras` keeps works
    // and purchases for works only.
    static QString GeraEDITAL_RALIC_Sql(bool apenasObras);
    void GeraEDITAL_RALIC();
    // The month's published waivers and unenforceabilities (:EMPRESA,
    // :INICIO, :FIM), one row per process; `extra` is appended to the
    // selection.
    static QString GeraEDITAL_REDISPI_Sql(const QString& extra);
    void GeraEDITAL_REDISPI();
};
