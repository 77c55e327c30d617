#pragma once
// The 2018 generator's data module: the run dispatcher and the year's own
// writers of the court files (GeraAM_IDE ...), each in a source file named
// after its file; the profile's rows name them and the shared writers.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>

// The persons and products the monthly files cite (TListasRemessa) are read
// by the persons and items files, which the run calls last.
class TdmGera2018 : public TModuloGerador, public TListasRemessa {
public:
    TdmGera2018();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGera2018(const TPerfilAno& perfil);
    ~TdmGera2018() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP };

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);

    // ---- A

    // ---- B

    // ---- C1

    // ---- C2

    // ---- E
    // The agreements received (CONV).
    void GeraAM_CONV();
    // The agreements granted (CONGE).
    void GeraAM_CONGE();

    // ---- F

    // ---- G

    // ---- H
    // The extra-budget items (EXT).
    void GeraAM_EXT();
    // The budget payments (OPS) and their annulments (AOP).
    void GeraAM_OPS();
    void GeraAM_AOP();

    // ---- IP

    // ---- IPb

    // ---- AIP

    // ---- BALANCETE
    // The trial balance: the details of types 11 to 26 without CO parts, the
    // earlier commitments of GAVRO_RESTOS.XML; a detail checked at each of
    // the month's movements during the rebuild, not at its line.
    QString Consulta_Fundo_Saldos() const override;
    TChaveContaCorrente Chave_Detalhe(int tipo, const TLerColuna& coluna, const TContextoChave& ctx) override;
    std::optional<TConsultaContaCorrente> Consulta_Detalhe(int tipo, bool atual) override;
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    void Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha) override;
    bool Restos_Abertos() override;
    TRestosAbertos Restos_Da_Conta() override;
    bool Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto) override;
    void Lancar_Detalhe(const TLancamentoDetalhe& l) override;

    // ---- DCASP
};
