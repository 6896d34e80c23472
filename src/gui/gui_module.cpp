// The desktop workbench's widgets live in this folder; main.cpp starts them.
