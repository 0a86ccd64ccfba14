@echo off
rem Start script of the console rotation tool: hands every argument on unchanged to
rem the tool beside this script and ends with its exit code.
"%~dp0orbivane-rotate.exe" %*
exit /b %ERRORLEVEL%
