-- The columns the consistency reports of the registration rule checks read:
-- the federal (STN) source of fichas, extra codes and bank-account details,
-- the link code of revenue fichas, the key of bank accounts and the client
-- base of the court chart of accounts.
ALTER TABLE EXTRA ADD FONTE_STN VARCHAR(10);
ALTER TABLE RECDIS ADD FONTE_STN VARCHAR(10), ADD VINCODIGO VARCHAR(4);
ALTER TABLE DESDIS ADD FONTE_STN VARCHAR(10);
ALTER TABLE DESCON ADD PK_DESCON INTEGER;
ALTER TABLE DESCON_DETALHE ADD FONTE_STN VARCHAR(10);
ALTER TABLE CONPLA_TCE ADD DB INTEGER DEFAULT -1;

-- The budget and commitment report: the appropriation balance of expense
-- fichas, the previous year's key and the cancelled amount of commitments,
-- the previous year's code of extra codes, the variation control of revenue
-- fichas, withdrawn economic categories, and the source parts of the budget
-- module's fichas.
ALTER TABLE DESDIS ADD SATUA NUMERIC(18,4);
ALTER TABLE DESPES ADD PKEMPE INTEGER, ADD ANULA NUMERIC(18,4);
ALTER TABLE EXTRA ADD EXTRA_ANT INTEGER;
ALTER TABLE RECDIS ADD CONTR_VARIACAO VARCHAR(1);
ALTER TABLE RECORC ADD CONTR_VARIACAO VARCHAR(1), ADD FONRO VARCHAR(4), ADD VINGRUPO VARCHAR(3),
  ADD VINCODIGO VARCHAR(4);
ALTER TABLE DESORC ADD FONINDUSO VARCHAR(1), ADD FONGRUPO VARCHAR(3), ADD FONCODIGO VARCHAR(3),
  ADD FONRO VARCHAR(4), ADD VINGRUPO VARCHAR(3), ADD VINCODIGO VARCHAR(4);
ALTER TABLE TABCATEC ADD EXCLUIDO VARCHAR(1);

-- The situation of each commitment at a date: committed net of its
-- annulments (VADEM), settled (VALIQ) and paid (VAPAG) up to it.
SET TERM ^ ;
CREATE PROCEDURE CALCULA_SITUACAO (DATA DATE)
RETURNS (
  PKEMP INTEGER,
  NEMPG INTEGER,
  TPEM VARCHAR(2),
  FICHA INTEGER,
  DB INTEGER,
  VADEM NUMERIC(18,4),
  VALIQ NUMERIC(18,4),
  VAPAG NUMERIC(18,4)
) AS
BEGIN
  FOR SELECT E.PKEMP, E.NEMPG, E.TPEM, E.FICHA, E.DB,
             COALESCE(E.VADEM, 0) + COALESCE((SELECT SUM(A.VADEM) FROM DESPES A
                                               WHERE A.PKEMPA = E.PKEMP AND A.DATAE <= :DATA), 0),
             COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.PKEMP = E.PKEMP AND L.DATAE <= :DATA), 0),
             COALESCE((SELECT SUM(P.VAPAG) FROM VIEWVAPAG P WHERE P.PKEMP = E.PKEMP AND P.DTPAG <= :DATA), 0)
      FROM DESPES E
      WHERE E.PKEMPA IS NULL AND E.DATAE <= :DATA
      ORDER BY E.PKEMP
      INTO :PKEMP, :NEMPG, :TPEM, :FICHA, :DB, :VADEM, :VALIQ, :VAPAG
  DO
    SUSPEND;
END^
SET TERM ; ^
