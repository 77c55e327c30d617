#pragma once
// The 2021 generator's data module: the run dispatcher and the year's own
// writers of the court files (GeraAM_IDE ...), each in a source file named
// after its file; the profile's rows name them and the shared writers.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>

// The persons and products the monthly files cite (TListasRemessa) are read
// by the persons and items files, which the run calls last.
class TdmGera2021 : public TModuloGerador, public TListasRemessa {
public:
    TdmGera2021();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGera2021(const TPerfilAno& perfil);
    ~TdmGera2021() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA };

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);

    // The court's agreement revenues of 2021: the natures that begin with one
    // of its prefixes, of one of its sources.
    static const QStringList& Prefixos_Receita_Convenio();
    static const QStringList& Fontes_Receita_Convenio();
    // That condition in SQL over the revenue nature of alias `r` and the
    // funding columns of alias `f`; the lists go as the parameters
    // Valores_Receita_Convenio gives.
    QString SQL_Receita_Convenio(const QString& r, const QString& f) const;
    static TValores Valores_Receita_Convenio();

    // ---- the revenue and budget-change files
    void GeraAM_REC();
    void GeraAM_ARC();
    // ---- EMP, ANL, RSP, LQD, ALQ, EXT, AEX, OPS, AOP, OBELAC, AOB
    void GeraAM_EMP();
    void GeraAM_RSP();
    void GeraAM_LQD();
    // ---- the procurement files
    void GeraAM_ABERLIC();
    void GeraAM_HOMOLIC();
    void GeraAM_PARELIC();
    // ---- the monthly files: adhesions, waivers, contracts, agreements, invoices, fleet
    void GeraAM_REGADESAO();
    void GeraAM_CVC();
    void GeraAM_NTF();
    void GeraAM_CONV();
    void GeraAM_CONGE();

    // ---- EXT, OPS (AOP is the shared walk by the orders' sequences)
    void GeraAM_EXT();
    void GeraAM_OPS();
    // ---- the trial balance: its details without CO parts (type 14 as 2020
    // keys it), this year's own types (30, 31) and commitments of earlier
    // years
    QString Consulta_Fundo_Saldos() const override;
    TChaveContaCorrente Chave_Detalhe(int tipo, const TLerColuna& coluna, const TContextoChave& ctx) override;
    std::optional<TConsultaContaCorrente> Consulta_Detalhe(int tipo, bool atual) override;
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    void Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha) override;
    QString Consulta_Restos_A_Pagar() const override;
    bool Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto) override;
    // ---- CTB
    void GeraAM_CTB();
    // ---- the accounting statements: BP
    void GeraDCASP_BP();

    // ---- the procurement-notice package (EDITAL): tenders and waivers
    // The month's published tenders (:EMPRESA, :INICIO, :FIM), one row per
    // process and notice; `apenasObras` keeps works and purchases for works.
    static QString GeraEDITAL_RALIC_Sql(bool apenasObras);
    void GeraEDITAL_RALIC();
    // The month's published waivers and unenforceabilities, one row per
    // process and notice; `extra` is appended to the selection.
    static QString GeraEDITAL_REDISPI_Sql(const QString& extra);
    void GeraEDITAL_REDISPI();
};
