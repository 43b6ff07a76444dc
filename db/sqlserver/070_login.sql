-- Password hashing for the users' passwords, as the login and the creation of a company's first
-- user call it ("dbo.fnChkUserPw(u.f_user_PW, ?)", "dbo.fnHashUserPw(?)").
-- Applied with sqlcmd after the original schema; every statement may be run again.
--
-- A hash is "$sha256$", 24 hexadecimal digits of random salt, "$" and 64 hexadecimal digits of
-- SHA-256 applied 4096 times over the salt and the password (97 characters). A stored value that
-- is not such a hash (rows written before hashing) is compared as it stands, case-sensitively.

-- The password column must hold a hash: a narrower column is widened to 100 characters, keeping
-- its type, collation and whether it allows NULL. An index or constraint on the column stops the
-- script here; it has to be dropped for the change and created again.
DECLARE @width int = COLUMNPROPERTY(OBJECT_ID(N'dbo.q_user'), 'f_user_PW', 'Precision');
IF @width IS NOT NULL AND @width <> -1 AND @width < 100
BEGIN
  DECLARE @alter nvarchar(400) = (
    SELECT N'ALTER TABLE dbo.q_user ALTER COLUMN f_user_PW ' + t.name + N'(100)'
           + ISNULL(N' COLLATE ' + c.collation_name, N'')
           + CASE WHEN c.is_nullable = 1 THEN N' NULL' ELSE N' NOT NULL' END
      FROM sys.columns c JOIN sys.types t ON t.user_type_id = c.user_type_id
     WHERE c.object_id = OBJECT_ID(N'dbo.q_user') AND c.name = 'f_user_PW');
  EXEC sp_executesql @alter;
END
GO

-- Random salt. A function may not call CRYPT_GEN_RANDOM itself; it reads it through this view.
CREATE OR ALTER VIEW dbo.q_pw_salt AS SELECT CRYPT_GEN_RANDOM(12) AS salt;
GO

-- The 32-byte digest of a password with a salt.
CREATE OR ALTER FUNCTION dbo.q_pw_digest(@pw nvarchar(4000), @salt varbinary(12))
RETURNS varbinary(32)
AS
BEGIN
  DECLARE @text varbinary(8000) = CAST(@pw AS varbinary(8000));
  DECLARE @h varbinary(32) = HASHBYTES('SHA2_256', @salt + @text);
  DECLARE @i int = 1;
  WHILE @i < 4096
  BEGIN
    SET @h = HASHBYTES('SHA2_256', @h + @salt + @text);
    SET @i = @i + 1;
  END
  RETURN @h;
END
GO

-- The stored form of a new password.
CREATE OR ALTER FUNCTION dbo.fnHashUserPw(@pw nvarchar(4000))
RETURNS varchar(100)
AS
BEGIN
  DECLARE @salt varbinary(12) = (SELECT salt FROM dbo.q_pw_salt);
  RETURN '$sha256$' + CONVERT(varchar(24), @salt, 2) + '$' + CONVERT(varchar(64), dbo.q_pw_digest(@pw, @salt), 2);
END
GO

-- 1 when the typed password matches the stored value, else 0 (also for an empty password).
CREATE OR ALTER FUNCTION dbo.fnChkUserPw(@stored nvarchar(400), @pw nvarchar(4000))
RETURNS int
AS
BEGIN
  IF @stored IS NULL OR @pw IS NULL OR @pw = N'' RETURN 0;
  SET @stored = RTRIM(@stored);
  IF LEFT(@stored, 8) = N'$sha256$'
  BEGIN
    IF LEN(@stored) <> 97 OR SUBSTRING(@stored, 33, 1) <> N'$' RETURN 0;
    DECLARE @salt varbinary(12) = TRY_CONVERT(varbinary(12), CAST(SUBSTRING(@stored, 9, 24) AS varchar(24)), 2);
    IF @salt IS NULL RETURN 0;
    RETURN CASE WHEN CONVERT(varchar(64), dbo.q_pw_digest(@pw, @salt), 2) = UPPER(SUBSTRING(@stored, 34, 64))
                THEN 1 ELSE 0 END;
  END
  RETURN CASE WHEN @stored COLLATE Latin1_General_BIN2 = @pw COLLATE Latin1_General_BIN2 THEN 1 ELSE 0 END;
END
GO
