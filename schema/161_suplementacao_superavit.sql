-- Surplus supplementation: the descriptions the source-code pickers show, the
-- application codes of the cash details, commitments and allocations, the
-- opening balance and source detail of the extra-budget accounts, and the
-- suite's expense-by-allocation procedure.

ALTER TABLE FONGRUPO
  ADD FONGRUPODESC VARCHAR(250);

ALTER TABLE FONCODIGO
  ADD FONCODIGODESC VARCHAR(250);

ALTER TABLE DESCON_DETALHE
  ADD VINCODIGO VARCHAR(4);

ALTER TABLE DESPES
  ADD VINGRUPO VARCHAR(3),
  ADD VINCODIGO VARCHAR(4);

ALTER TABLE DESDIS
  
  ADD VINCODIGO VARCHAR(4);

ALTER TABLE EXTRA
  ADD SALDO_INICIAL NUMERIC(18,4) DEFAULT 0,
  ADD FONRO VARCHAR(4);

-- Per allocation, for a period: the initial appropriation (DOTAC), its
-- alterations up to the end (ALTDO), committed in the period (EMPMES) and up
-- to the end (EMPATUAL), liquidated (LIQMES) and paid (PAGOMES) in the period.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE DESPESA_NIVEL (DATA_INI DATE, DATA_FIM DATE)
RETURNS (
  FICHA INTEGER,
  DB INTEGER,
  DOTAC NUMERIC(18,4),
  ALTDO NUMERIC(18,4),
  EMPMES NUMERIC(18,4),
  EMPATUAL NUMERIC(18,4),
  LIQMES NUMERIC(18,4),
  PAGOMES NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT D.FICHA, D.DB, COALESCE(D.DOTAC, 0),
             COALESCE((SELECT SUM(S.VALOR) FROM DESALD S
                       WHERE S.FICHA = D.FICHA AND S.DB = D.DB AND S.DTLAN <= :DATA_FIM), 0),
             COALESCE((SELECT SUM(E.VADEM) FROM DESPES E
                       WHERE E.FICHA = D.FICHA AND E.DB = D.DB AND E.DATAE BETWEEN :DATA_INI AND :DATA_FIM), 0),
             COALESCE((SELECT SUM(E.VADEM) FROM DESPES E
                       WHERE E.FICHA = D.FICHA AND E.DB = D.DB AND E.DATAE <= :DATA_FIM), 0),
             COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
                       WHERE E.FICHA = D.FICHA AND E.DB = D.DB AND L.DATAE BETWEEN :DATA_INI AND :DATA_FIM), 0),
             COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P
                       WHERE P.FICHA = D.FICHA AND P.DTPAG BETWEEN :DATA_INI AND :DATA_FIM), 0)
      FROM DESDIS D
      ORDER BY D.FICHA
      INTO :FICHA, :DB, :DOTAC, :ALTDO, :EMPMES, :EMPATUAL, :LIQMES, :PAGOMES
  DO
    SUSPEND;
END^
SET TERM ; ^
