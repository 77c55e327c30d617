-- The duodécimo check reads the revenues of the few transfer accounts
-- (3237...): it starts from those accounts and finds their revenues through
-- this, not by reading the year's revenues whole. Like 490 to 495, it
-- indexes the expression the join is written on, not the account's key
-- itself, so that the queries and procedures that join the revenues to
-- their account keep their plans.

CREATE INDEX IX_RECEIT_FICHA_REPASSE ON RECEIT COMPUTED BY (CAST(FK_FICHA AS BIGINT));
