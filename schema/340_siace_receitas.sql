-- The revenue deductions of a period by the revenue allocation they deduct
-- from: one row per deduction of RECORC_DEDUCOES, with the deduction's code
-- (CODRE_REF), its forecast as the initial and the updated value (the suite
-- keeps deductions negative) and, as MES, the postings of the period made on
-- an allocation of that deduction code and pointing at the deducted
-- allocation (FICHADEDUZ).
SET TERM ^ ;
CREATE OR ALTER PROCEDURE RECEITA_NIVEL_DEDUCOES_TCE (DATA_INICIAL DATE, DATA_FINAL DATE)
RETURNS (
  FICHA INTEGER,
  CODRE_REF VARCHAR(25),
  ORCADA_INICIAL NUMERIC(18,4),
  ORCADA_ATUAL NUMERIC(18,4),
  MES NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT D.FICHA, D.CODRE_REF, COALESCE(D.VALOR, 0)
      FROM RECORC_DEDUCOES D
      ORDER BY D.PK_RECORC_DEDUCOES
      INTO :FICHA, :CODRE_REF, :ORCADA_INICIAL
  DO
  BEGIN
    ORCADA_ATUAL = ORCADA_INICIAL;
    MES = COALESCE((SELECT SUM(M.VAREC) FROM RECEIT M
                    INNER JOIN RECDIS R ON R.FICHA = M.FICHA
                    WHERE M.FICHADEDUZ = :FICHA AND R.CODRE = :CODRE_REF
                      AND M.DTLAN BETWEEN :DATA_INICIAL AND :DATA_FINAL), 0);
    SUSPEND;
  END
END^
SET TERM ; ^
